<TINTORA_INFO NAME="Blog Article" FORMULASRC="Blog.cff" BASECOLOR="B5432F">
<TINTORA_COLORLINK ID="bgcolor" LABEL="Page" TITLE="Paper" DEFAULT="FCFAF8">
<TINTORA_COLORLINK ID="text" TITLE="Ink" DEFAULT="333333">
<TINTORA_COLORLINK ID="title" TITLE="Headline" DEFAULT="222222">
<TINTORA_COLORLINK ID="link" TITLE="Links" DEFAULT="B5432F">
<TINTORA_COLORLINK ID="masthead_bg" LABEL="Masthead" TITLE="Masthead" DEFAULT="4A1A12">
<TINTORA_COLORLINK ID="masthead_text" TITLE="Blog name" DEFAULT="FBEDEA">
<TINTORA_COLORLINK ID="accent" LABEL="Article" TITLE="Accent" DEFAULT="B5432F">
<TINTORA_COLORLINK ID="quote_bg" TITLE="Quote" DEFAULT="F6E6E2">
<TINTORA_COLORLINK ID="muted" TITLE="Muted text" DEFAULT="8A8A8A" ALIAS="rule">
<TINTORA_COLORLINK ID="tag_bg" TITLE="Tag" DEFAULT="F6E6E2">
<TINTORA_COLORLINK ID="tag_text" TITLE="Tag text" DEFAULT="B5432F">
<TINTORA_COLORLINK ID="aside_bg" LABEL="Side column" TITLE="Box" DEFAULT="F8F1EA">
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Field notes</title>
<TINTORA_CSSLINK SRC="Blog.sst">
</head>
<body>
<div class="masthead">
  <div class="wrap"><span class="blog-name">Field Notes</span> <span class="blog-motto">a gardener's weekly letter</span></div>
</div>
<div class="wrap layout">
  <div class="article">
    <p class="meta"><span class="tag">Seasons</span> &middot; 14 October &middot; 6 min read</p>
    <h1>What the first frost teaches about patience</h1>
    <div class="byline">
      <img class="avatar" src="images/blog-avatar.png" width="44" height="44" alt="">
      <span>by Maren Oakhurst</span>
    </div>
    <p class="lead">Every autumn there is a morning when the beds turn white and the dahlias
    sag overnight. It is tempting to tidy everything away at once. Don't.</p>
    <img class="figure" src="images/blog-figure.png" width="560" height="220" alt="">
    <p>Seed heads feed the finches through November, hollow stems shelter the insects that
    will eat your aphids in May, and a layer of fallen leaves is the cheapest mulch you will
    ever find. <a href="#more">The tidy garden</a> is rarely the healthy one.</p>
    <blockquote>Leave the garden a little untidy, and it will repay you in spring.</blockquote>
    <h2>Three jobs that can wait</h2>
    <ul>
      <li>Cutting back perennials: leave them standing until March.</li>
      <li>Raking the lawn: the worms will pull most leaves under.</li>
      <li>Lifting tender bulbs: only where your soil stays wet.</li>
    </ul>
    <hr>
    <p class="muted">This letter is coloured with the formula
    "<TINTORA_FORMULATITLE DEFAULT="Blog colours">".</p>
  </div>
  <div class="aside">
    <h3>About this letter</h3>
    <p>Short notes from a small allotment, every Sunday morning.</p>
    <h3>Recent letters</h3>
    <ul>
      <li><a href="#a">Saving tomato seed</a></li>
      <li><a href="#b">A hedge for the birds</a></li>
      <li><a href="#c">Compost, slowly</a></li>
    </ul>
  </div>
</div>
</body>
</html>
