<TINTORA_INFO NAME="Web Application Dashboard" FORMULASRC="Dashboard.cff" BASECOLOR="3B82C4">
<TINTORA_COLORLINK ID="bgcolor" LABEL="Work area" TITLE="Background" DEFAULT="F1F4F8">
<TINTORA_COLORLINK ID="text" TITLE="Text" DEFAULT="27303D">
<TINTORA_COLORLINK ID="link" TITLE="Links" DEFAULT="3B82C4">
<TINTORA_COLORLINK ID="muted" TITLE="Muted text" DEFAULT="7D8794">
<TINTORA_COLORLINK ID="sidebar_bg" LABEL="Side bar" TITLE="Side bar" DEFAULT="1E2733">
<TINTORA_COLORLINK ID="sidebar_text" TITLE="Items" DEFAULT="C3CBD6">
<TINTORA_COLORLINK ID="active_bg" TITLE="Selected" DEFAULT="3B82C4">
<TINTORA_COLORLINK ID="active_text" TITLE="Selected text" DEFAULT="FFFFFF">
<TINTORA_COLORLINK ID="panel_bg" LABEL="Panels" TITLE="Panel" DEFAULT="FFFFFF">
<TINTORA_COLORLINK ID="panel_border" TITLE="Panel edge" DEFAULT="DCE2EA" ALIAS="grid">
<TINTORA_COLORLINK ID="series1" LABEL="Charts" TITLE="Series 1" DEFAULT="3B82C4">
<TINTORA_COLORLINK ID="series2" TITLE="Series 2" DEFAULT="3BC482">
<TINTORA_COLORLINK ID="series3" TITLE="Series 3" DEFAULT="C43B82">
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Dashboard</title>
<TINTORA_CSSLINK SRC="Dashboard.sst">
</head>
<body>
<div class="app">
  <div class="sidebar">
    <div class="brand"><img src="images/dashboard-mark.png" width="28" height="28" alt=""> Tidewater</div>
    <a class="item active" href="#overview">Overview</a>
    <a class="item" href="#orders">Orders</a>
    <a class="item" href="#customers">Customers</a>
    <a class="item" href="#stock">Stock</a>
    <a class="item" href="#reports">Reports</a>
    <a class="item" href="#settings">Settings</a>
    <p class="credit"><TINTORA_COPYRIGHT></p>
  </div>
  <div class="main">
    <div class="topbar">
      <h1>Overview</h1>
      <span class="muted">Last 30 days &middot; <a href="#export">Export</a></span>
    </div>
    <div class="tiles">
      <div class="panel tile s1"><span class="muted">Revenue</span><b>48 210</b><span class="delta">+12.4 %</span></div>
      <div class="panel tile s2"><span class="muted">Orders</span><b>1 934</b><span class="delta">+4.1 %</span></div>
      <div class="panel tile s3"><span class="muted">Returns</span><b>37</b><span class="delta">&minus;8.0 %</span></div>
    </div>
    <div class="row">
      <div class="panel chart">
        <h2>Sales by week</h2>
        <div class="bars">
          <div class="week"><i class="b1" style="height:60%"></i><i class="b2" style="height:35%"></i><i class="b3" style="height:15%"></i></div>
          <div class="week"><i class="b1" style="height:72%"></i><i class="b2" style="height:40%"></i><i class="b3" style="height:20%"></i></div>
          <div class="week"><i class="b1" style="height:55%"></i><i class="b2" style="height:48%"></i><i class="b3" style="height:12%"></i></div>
          <div class="week"><i class="b1" style="height:86%"></i><i class="b2" style="height:52%"></i><i class="b3" style="height:25%"></i></div>
          <div class="week"><i class="b1" style="height:78%"></i><i class="b2" style="height:61%"></i><i class="b3" style="height:18%"></i></div>
          <div class="week"><i class="b1" style="height:93%"></i><i class="b2" style="height:66%"></i><i class="b3" style="height:22%"></i></div>
        </div>
        <p class="legend"><i class="b1"></i> Shop <i class="b2"></i> Online <i class="b3"></i> Wholesale</p>
      </div>
      <div class="panel list">
        <h2>Latest orders</h2>
        <table>
          <tr><td>#1045</td><td>Lindqvist &amp; Co</td><td class="num">1 240</td></tr>
          <tr><td>#1044</td><td>Brook Farm Shop</td><td class="num">318</td></tr>
          <tr><td>#1043</td><td>Oda Pereira</td><td class="num">96</td></tr>
          <tr><td>#1042</td><td>North Pier Caf&eacute;</td><td class="num">455</td></tr>
        </table>
        <p class="muted">Scheme: <TINTORA_FORMULATITLE DEFAULT="Dashboard colours"></p>
      </div>
    </div>
  </div>
</div>
</body>
</html>
