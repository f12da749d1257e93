<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<meta name="generator" content="Tintora">
<title>Color Spec Sheet</title>
<style type="text/css">
<!--
body { margin: 0; padding: 32px 48px; background: #f4f4f2; color: #222;
       font-family: "Segoe UI", "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 14px; }
.sheet { max-width: 640px; margin: 0 auto; padding: 24px 32px; background: #fff;
         border: 1px solid #d8d8d4; box-shadow: 0 2px 6px rgba(0, 0, 0, 0.08); }
h1 { margin: 0 0 4px 0; font-size: 22px; font-weight: 600; }
p.note { margin: 0 0 20px 0; color: #666; }
td { font-size: 13px; vertical-align: bottom; }
td b { color: #444; }
td img { display: block; border: 0; }
hr { border: 0; border-top: 1px solid #e2e2de; margin: 10px 0; }
p.footer { margin: 16px 0 0 0; font-size: 11px; color: #999; }
<#CssClasses>
-->
</style>
</head>
<body>
<div class="sheet">
<h1>Color Spec Sheet</h1>
<p class="note">Each swatch with its <#RGB>, <#HEX> and <#HSB> values.</p>
<#Table width="100%" border="0" cellpadding="0" cellspacing="0">
<p class="footer">Made with Tintora.</p>
</div>
</body>
</html>
