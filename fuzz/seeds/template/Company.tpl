<TINTORA_INFO NAME="Company Home Page" FORMULASRC="Company.cff" BASECOLOR="2A6FB0">
<TINTORA_COLORLINK ID="bgcolor" LABEL="Page" TITLE="Background" DEFAULT="F7F9FC" ALIAS="page">
<TINTORA_COLORLINK ID="text" TITLE="Body text" DEFAULT="2B3442">
<TINTORA_COLORLINK ID="link" TITLE="Links" DEFAULT="C0632B">
<TINTORA_COLORLINK ID="header_bg" LABEL="Header" TITLE="Bar" DEFAULT="2A6FB0">
<TINTORA_COLORLINK ID="header_text" TITLE="Bar text" DEFAULT="FFFFFF">
<TINTORA_COLORLINK ID="hero_bg" LABEL="Banner" TITLE="Banner" DEFAULT="1B4A78">
<TINTORA_COLORLINK ID="hero_text" TITLE="Banner text" DEFAULT="FFFFFF">
<TINTORA_COLORLINK ID="button_bg" TITLE="Button" DEFAULT="E8873C" ALIAS="accent">
<TINTORA_COLORLINK ID="button_text" TITLE="Button text" DEFAULT="FFFFFF">
<TINTORA_COLORLINK ID="card_bg" LABEL="Services" TITLE="Cards" DEFAULT="FFFFFF">
<TINTORA_COLORLINK ID="card_border" TITLE="Card edge" DEFAULT="D5DEEA">
<TINTORA_COLORLINK ID="heading" TITLE="Headings" DEFAULT="1B4A78">
<TINTORA_COLORLINK ID="footer_bg" LABEL="Footer" TITLE="Footer" DEFAULT="17283C">
<TINTORA_COLORLINK ID="footer_text" TITLE="Footer text" DEFAULT="C9D3E0">
<TINTORA_LINKALIAS ID="background" VALUE="bgcolor">
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Harbourlight Engineering</title>
<TINTORA_CSSLINK SRC="Company.sst">
</head>
<body>
<div class="header">
  <div class="wrap header-row">
    <img class="logo" src="images/company-logo.png" width="168" height="40" alt="Harbourlight">
    <ul class="nav">
      <li><a href="#services">Services</a></li>
      <li><a href="#projects">Projects</a></li>
      <li><a href="#about">About us</a></li>
      <li><a href="#contact">Contact</a></li>
    </ul>
  </div>
</div>
<div class="hero">
  <div class="wrap hero-row">
    <div class="hero-text">
      <h1>Bridges, harbours and the quiet work that keeps them standing</h1>
      <p>For thirty years we have designed, inspected and renewed the structures that
      coastal towns depend on. Our engineers stay with a project from the first survey
      to the last bolt.</p>
      <a class="button" href="#contact">Plan a project with us</a>
    </div>
    <img class="hero-picture" src="images/company-hero.png" width="320" height="200" alt="">
  </div>
</div>
<div class="wrap" id="services">
  <h2>What we do</h2>
  <div class="cards">
    <div class="card">
      <img src="images/company-icon-survey.png" width="48" height="48" alt="">
      <h3>Surveys</h3>
      <p>Underwater and above-deck inspections with a report you can act on.</p>
    </div>
    <div class="card">
      <img src="images/company-icon-design.png" width="48" height="48" alt="">
      <h3>Design</h3>
      <p>Structures planned for a century of salt, storms and heavy traffic.</p>
    </div>
    <div class="card">
      <img src="images/company-icon-repair.png" width="48" height="48" alt="">
      <h3>Renewal</h3>
      <p>Repairs carried out in stages so the harbour never has to close.</p>
    </div>
  </div>
  <h2 id="about">Colour formula: <TINTORA_FORMULATITLE DEFAULT="Company colours"></h2>
  <p><TINTORA_FORMULADESCRIPTION DEFAULT="The colours of this page follow the chosen formula.">
  Read more in our <a href="#projects">project notes</a>.</p>
</div>
<div class="footer">
  <div class="wrap">
    <p>Harbourlight Engineering &middot; 12 Quay Street &middot; <TINTORA_COPYRIGHT></p>
  </div>
</div>
</body>
</html>
