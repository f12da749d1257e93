// The composer's model: template tags and their output, slots and aliases, style sheets,
// colour sources, simulation and the rules that keep files inside their folders.

#include "ColorText.h"
#include "ComposerModel.h"
#include "SpacerGif.h"
#include "StyleSheet.h"
#include "TemplateInfo.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <random>

namespace {

// Creates the parent folders first. Because QVERIFY returns only from this helper, a failed open
// marks the test failed while the caller carries on.
void Write(const QString& file, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// An absent file reads as "<missing>", so a comparison fails with readable output instead of
// matching empty content.
QByteArray Read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Builds one Color element of the formula XML. `bases` must hold three comma-separated names, for
// the hue, saturation and brightness bases; the ranges are 0..360 for hue and 0..255 for the
// others.
QByteArray FormulaColor(const char* title, const char* link, const char* bases, int brt)
{
    const QByteArrayList b = QByteArray(bases).split(',');
    return QByteArray("<Color Title=\"") + title + "\" Id=\"\" Link=\"" + link + "\" HueBase=\"" + b[0] + "\" SatBase=\""
        + b[1] + "\" BrtBase=\"" + b[2] + "\" HueVal=\"0\" SatVal=\"0\" BrtVal=\"" + QByteArray::number(brt)
        + "\" HueMin=\"0\" SatMin=\"0\" BrtMin=\"0\" HueMax=\"360\" SatMax=\"255\" BrtMax=\"255\" SatInv=\"No\" BrtInv=\"No\"/>";
}

// A formula file: "Pair" gives the base colour to bg and black to the slot whose
// FORMULAID is "fid"; "Second" gives grey to text.
const QByteArray FormulaFile =
    "<?xml version=\"1.0\"?><ColorFormulas><FileFormat Version=\"1\"/>"
    "<Formula Title=\"Pair\" Pattern=\"3\" Ctls=\"111111\"><Description>Two &amp; more</Description>"
    + FormulaColor("Base", "bg", "BaseColor,BaseColor,BaseColor", 0) + FormulaColor("Other", "fid", "None,None,None", 0)
    + "</Formula><Formula Title=\"Second\" Pattern=\"3\" Ctls=\"111111\"><Description></Description>"
    + FormulaColor("Grey", "text", "None,None,None", 128) + "</Formula></ColorFormulas>";

// The slots of every fixture page; these lines leave only empty lines, which the page drops.
const QByteArray Slots =
    "<TINTORA_INFO NAME=\"Fixture\" FORMULASRC=\"T.cff\">\n"
    "<TINTORA_COLORLINK ID=\"bg\" LABEL=\"Page\" TITLE=\"Back\" DEFAULT=\"FF9900\" CSSPROPERTY=\"background-color\">\n"
    "<tintora_colorlink id=\"text\" default=\"000000\" alias=\"ink, words\">\n"
    "<TINTORA_COLORLINK ID=\"third\" DEFAULT=\"nothex\" FORMULAID=\"fid\" CSSPROPERTY=\"color\">\n"
    "<TINTORA_LINKALIAS ID=\"background\" VALUE=\"bg\">\n";

} // namespace

// Every test works in one temporary root that holds a templates folder and an out folder. init
// rebuilds both before each test function.
class TestComposerModel : public QObject {
    Q_OBJECT

    QTemporaryDir FRoot;
    // FTemplates holds the fixture templates and formula file; FOut is the folder that the render
    // targets point into.
    QString FTemplates, FOut;

    // Writes T.tpl with the slots and `body`, loads it into `model` with the palette as
    // source (slots keep their defaults) unless `formula` is set.
    void Load(TComposerModel& model, const QByteArray& body, bool formula = false)
    {
        // ReadTemplateInfo must succeed before LoadTemplate, which takes the parsed info rather
        // than the file name.
        Write(FTemplates + "/T.tpl", Slots + body);
        TTemplateInfo info;
        QVERIFY(ReadTemplateInfo(FTemplates + "/T.tpl", info));
        // The source is switched before loading, so the slots take their DEFAULT colours instead
        // of the values of the first formula.
        if (!formula)
            model.SetSource(skPalette, {});
        QVERIFY(model.LoadTemplate(info));
    }
    // Every target writes P.htm and P.css in the out folder. The flag marks save mode, in which
    // temporaryFiles shows that copies are kept.
    TRenderTarget Target(bool save = true) const
    {
        return {FOut + "/P.htm", FOut + "/P.css", save};
    }

private slots:
    // Qt Test runs init before every test function, so no test sees files left by another.
    // secret.txt lies outside the templates folder for pathSafety.
    void init()
    {
        FTemplates = FRoot.path() + "/templates";
        FOut = FRoot.path() + "/out";
        QDir(FTemplates).removeRecursively();
        QDir(FOut).removeRecursively();
        QDir().mkpath(FOut);
        Write(FTemplates + "/T.cff", FormulaFile);
        Write(FTemplates + "/images/a.png", "picture a");
        // The sheet names its slot through the alias "ink", so alias lookup is also exercised when
        // sheets are built.
        Write(FTemplates + "/sheet.sst", "p > b { color: <TINTORA_Color ID=\"ink\">; }");
        Write(FRoot.path() + "/secret.txt", "secret");
    }

    // Everything the composer does not rewrite comes out byte for byte.
    void roundTrip()
    {
        // The page mixes tag case and CRLF line ends. It also has comparison signs in a script, a
        // <body> inside a comment and odd attribute spacing, none of which may be rewritten.
        const QByteArray page =
            "<!DOCTYPE html>\r\n<HTML><Head>\r\n<meta charset=utf-8><title>Old</title>\r\n"
            "<script>if (a<b && c>d) document.write('<img src=x>');</script>\r\n"
            "<style>div > p{margin:0}</style></Head>\r\n"
            "<!-- <body> in a comment --><p class=x id='y'  data-z = \"1\">a < b &amp; c</p>\r\n"
            "<BODY bgcolor=white onload=go()><p>x</p><br/>\t\r\n</BODY></HTML>\r\n";
        TComposerModel model;
        Load(model, page);
        QByteArray expected = page;
        // Only these four spots change. The <body> in the comment and the markup inside the script
        // stay as they are.
        expected.replace("<title>Old</title>", "<title>Tintora HTML Color Composer</title>");
        expected.replace("</Head>", "<meta name=\"Generator\" content=\"Tintora\"></Head>");
        // Unquoted attribute values gain double quotes, and a text attribute is appended from the
        // "text" slot's default 000000.
        expected.replace("<BODY bgcolor=white onload=go()>", "<BODY bgcolor=\"white\" onload=\"go()\" text=\"#000000\">");
        expected.replace("</BODY>", "<center>Colors by Tintora</center></BODY>");
        QCOMPARE(model.RenderText(Target()), expected);
    }

    void tags_data()
    {
        QTest::addColumn<QByteArray>("fragment");
        QTest::addColumn<QByteArray>("expected");
        // FLASHVARS lists each named slot with its colour as bare hex, without a '#'.
        QTest::newRow("flash vars") << QByteArray("<TINTORA_FLASHVARS VALUE=\"bg,text\">")
                                    << QByteArray("<param name=\"FlashVars\" value=\"Cmd=SetColors&bg=FF9900&text=000000\">");
        QTest::newRow("flash bg by alias") << QByteArray("<tintora_flashbg value=background>")
                                           << QByteArray("<param name=\"bgcolor\" value=\"#FF9900\">");
        // An unknown slot and a slot whose default did not parse both come out as silver.
        QTest::newRow("unknown slot is silver") << QByteArray("<TINTORA_FLASHBG VALUE=\"nope\">")
                                                << QByteArray("<param name=\"bgcolor\" value=\"#C0C0C0\">");
        QTest::newRow("invalid default is silver") << QByteArray("<TINTORA_FLASHBG VALUE=\"third\">")
                                                   << QByteArray("<param name=\"bgcolor\" value=\"#C0C0C0\">");
        // Spacer sizes are quoted whether they were quoted or not, and the picture is Spc.gif
        // beside the page.
        QTest::newRow("spacer") << QByteArray("<TINTORA_SPACER WIDTH=10 HEIGHT=\"2\">")
                                << QByteArray("<img src=\"Spc.gif\" width=\"10\" height=\"2\">");
        QTest::newRow("copyright") << QByteArray("<p><TINTORA_COPYRIGHT></p></body>")
                                   << QByteArray("<p>Colors by Tintora</p></body>");
        QTest::newRow("credit when no copyright") << QByteArray("<body><p>x</p></body>")
                                                  << QByteArray("<body text=\"#000000\"><p>x</p><center>Colors by Tintora</center></body>");
        QTest::newRow("title default without formula")
            << QByteArray("<h1><TINTORA_FORMULATITLE DEFAULT=\"Mine\"></TINTORA_FORMULATITLE></h1>") << QByteArray("<h1>Mine</h1>");
        QTest::newRow("description default") << QByteArray("<TINTORA_FORMULADESCRIPTION DEFAULT=\"D\">") << QByteArray("D");
        // COPYFILE and INFO tags produce no output of their own.
        QTest::newRow("not written") << QByteArray("a<TINTORA_COPYFILE SRC=\"images/a.png\"><TINTORA_INFO NAME=x>b")
                                     << QByteArray("ab");
        // The link points at the target's style-sheet file name, not at the SRC.
        QTest::newRow("style-sheet link") << QByteArray("<TINTORA_CSSLINK SRC=\"sheet.sst\">")
                                          << QByteArray("<link href=\"P.css\" rel=\"stylesheet\" type=\"text/css\">");
        // Picture and embed references keep their text; copying the file happens only in
        // RenderPage, as copiesAndSpacer shows.
        QTest::newRow("picture kept") << QByteArray("<IMG SRC=images/a.png>") << QByteArray("<IMG SRC=images/a.png>");
        QTest::newRow("embed kept") << QByteArray("<embed src=\"images/a.png\">") << QByteArray("<embed src=\"images/a.png\">");
        QTest::newRow("head end") << QByteArray("</head>")
                                  << QByteArray("<meta name=\"Generator\" content=\"Tintora\"></head>");
    }
    void tags()
    {
        QFETCH(QByteArray, fragment);
        QFETCH(QByteArray, expected);
        TComposerModel model;
        Load(model, fragment);
        QCOMPARE(model.RenderText(Target()), expected);
    }

    void formulaTexts()
    {
        TComposerModel model;
        // The formula source stays as loaded from FORMULASRC, with "Pair" selected. Its
        // description is written as stored, entity included.
        Load(model, "<TINTORA_FORMULATITLE DEFAULT=\"x\">|<TINTORA_FORMULADESCRIPTION DEFAULT=\"x\">", true);
        QCOMPARE(model.RenderText(Target()), QByteArray("Pair|Two &amp; more"));
        model.SelectFormula(1); // empty description: the DEFAULT text
        QCOMPARE(model.RenderText(Target()), QByteArray("Second|x"));
        // Leaving the formula source drops both formula texts back to their DEFAULT.
        model.SetSource(skPalette, {});
        QCOMPARE(model.RenderText(Target()), QByteArray("x|x"));
    }

    void copiesAndSpacer()
    {
        TComposerModel model;
        // Three ways to cause a copy: a picture reference, COPYFILE and a spacer, which writes the
        // generated GIF.
        Load(model, "<img src=\"images/a.png\"><TINTORA_SPACER WIDTH=1 HEIGHT=1><TINTORA_COPYFILE SRC=\"sheet.sst\">");
        model.RenderPage(Target());
        QCOMPARE(Read(FOut + "/images/a.png"), QByteArray("picture a"));
        QCOMPARE(Read(FOut + "/sheet.sst"), Read(FTemplates + "/sheet.sst"));
        QCOMPARE(Read(FOut + "/Spc.gif"), SpacerGif());
        // The spacer is a single fully transparent pixel.
        const QImage spacer = QImage::fromData(SpacerGif());
        QCOMPARE(spacer.size(), QSize(1, 1));
        QCOMPARE(qAlpha(spacer.pixel(0, 0)), 0);
    }

    void aliases()
    {
        TComposerModel model;
        Load(model, "");
        const TColorMappings& m = model.Mappings;
        // Lookup ignores case, and the comma list "ink, words" gives two aliases with the blanks
        // trimmed.
        QCOMPARE(m.IndexOf("bg"), 0);
        QCOMPARE(m.IndexOf("BACKGROUND"), 0);
        QCOMPARE(m.IndexOf("ink"), 1);
        QCOMPARE(m.IndexOf("words"), 1);
        QCOMPARE(m.IndexOf("unknown"), -1);
        TColorMappings chain;
        // A hand-built mapping with one slot "a" shows how aliases resolve.
        chain.Slots.emplace_back();
        chain.Slots.back().MappingId = "a";
        chain.AddAlias("b", "a");
        chain.AddAlias("c", "b"); // one level only
        chain.AddAlias("a", "zzz"); // a slot's own name wins over an alias
        QCOMPARE(chain.IndexOf("b"), 0);
        // An alias of an alias is not followed.
        QCOMPARE(chain.IndexOf("c"), -1);
        QCOMPARE(chain.IndexOf("a"), 0);
        // Slot fields from the tag.
        QCOMPARE(m.Slots[0].Title, QString("Page"));
        QCOMPARE(m.Slots[0].Caption, QString("Back"));
        QCOMPARE(m.Slots[0].CssProperty, QString("background-color"));
        // Without FORMULAID a slot's formula id is its own ID; "third" takes "fid" from its
        // FORMULAID.
        QCOMPARE(m.Slots[1].FormulaId, QString("text"));
        QCOMPARE(m.Slots[2].FormulaId, QString("fid"));
        // The unparsable default "nothex" becomes clSilver.
        QCOMPARE(m.Slots[2].DefaultColor, clSilver);
    }

    void styleSheets_data()
    {
        QTest::addColumn<QByteArray>("sheet");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("slot by alias, child selector kept")
            << QByteArray("div > p { color: <TINTORA_Color ID=\"background\">; }") << QByteArray("div > p { color: #FF9900; }");
        QTest::newRow("any attribute, unquoted, any case")
            << QByteArray("a{color:<tintora_color x = ink >}") << QByteArray("a{color:#000000}");
        // Any other angle-bracket span loses only its brackets, so "<b>x</b>" gives "bx/b".
        QTest::newRow("other span loses its brackets") << QByteArray("<b>x</b>") << QByteArray("bx/b");
        // An unknown slot name is handled like any other span: brackets dropped, text kept.
        QTest::newRow("unknown slot") << QByteArray("<TINTORA_Color ID=\"nope\">") << QByteArray("TINTORA_Color ID=\"nope\"");
        // A span without a closing bracket is left exactly as written.
        QTest::newRow("unclosed span") << QByteArray("a { } <TINTORA_Color ID=bg") << QByteArray("a { } <TINTORA_Color ID=bg");
    }
    void styleSheets()
    {
        QFETCH(QByteArray, sheet);
        QFETCH(QByteArray, expected);
        TComposerModel model;
        Load(model, "");
        // The lookup lambda lets the sheet builder resolve names and aliases through the model's
        // written colours.
        QCOMPARE(StyleSheetFromTemplate(sheet, [&](const QString& n) { return model.WrittenColor(n); }), expected);
    }

    void generatedStyleSheet()
    {
        TComposerModel model;
        // Without a SRC the sheet is generated: one rule per slot that has a CSSPROPERTY, with the
        // slot ID as its class name. "text" has no CSSPROPERTY and gets no rule; "third" shows its
        // silver fallback.
        Load(model, "<TINTORA_CSSLINK>");
        model.RenderPage(Target());
        QCOMPARE(Read(FOut + "/P.css"),
                 QByteArray(".bg\n{\n  background-color: #FF9900;\n}\n\n.third\n{\n  color: #C0C0C0;\n}\n\n"));
    }

    // References that leave the template folder or would write outside the output folder
    // are skipped; the rest of the page is still written; existing files stay.
    void pathSafety()
    {
        // A file link and a folder link, both inside the templates folder but pointing outside it.
        QVERIFY(QFile::link(FRoot.path() + "/secret.txt", FTemplates + "/link-out.png"));
        QVERIFY(QFile::link(FRoot.path(), FTemplates + "/dir-out"));
        // An existing output file that a valid reference would also copy over; it must keep its
        // content.
        Write(FOut + "/images/a.png", "mine");
        // Escapes by parent steps, absolute paths, links, a file URL, a drive path and backslash
        // separators.
        const QByteArray refs[] = {"../secret.txt", "/etc/hostname", "images/../../secret.txt", "link-out.png",
            "dir-out/secret.txt", "file:///etc/hostname", "C:\\secret.txt", "images\\..\\..\\secret.txt"};
        QByteArray body;
        for (const QByteArray& r : refs)
            body += "<img src=\"" + r + "\"><TINTORA_COPYFILE SRC=\"" + r + "\"><embed src=\"" + r + "\">";
        body += "<TINTORA_CSSLINK SRC=\"../secret.txt\"><img src=\"images/a.png\">end";
        TComposerModel model;
        Load(model, body);
        model.RenderPage(Target());
        // The page still ends with the valid reference, so rendering carried on past every skipped
        // one.
        QVERIFY(Read(FOut + "/P.htm").endsWith("<img src=\"images/a.png\">end"));
        QCOMPARE(Read(FOut + "/images/a.png"), QByteArray("mine"));
        // A CSSLINK whose SRC escapes falls back to the generated sheet.
        QVERIFY(!Read(FOut + "/P.css").contains("secret")); // generated instead
        QStringList written = QDir(FOut).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        written.sort();
        // Nothing from the escaping references was copied anywhere in the out folder.
        QCOMPARE(written, QStringList({"P.css", "P.htm", "images"}));
        // An output subfolder that is a link to elsewhere is not written through.
        const QString elsewhere = FRoot.path() + "/elsewhere";
        QDir().mkpath(elsewhere);
        QDir(FOut + "/images").removeRecursively();
        // The output images folder is replaced by a link, so a copy into it would land in
        // elsewhere.
        QVERIFY(QFile::link(elsewhere, FOut + "/images"));
        TComposerModel second;
        Load(second, "<img src=\"images/a.png\">");
        second.RenderPage(Target());
        // The empty folder shows that the copy was refused, not redirected.
        QVERIFY(QDir(elsewhere).isEmpty());
        // A formula file outside the template folder: the template is not listed.
        Write(FTemplates + "/Out.tpl", "<TINTORA_INFO NAME=\"Out\" FORMULASRC=\"../T.cff\">");
        Write(FRoot.path() + "/T.cff", FormulaFile);
        // ScanTemplates drops a template whose FORMULASRC leaves the templates folder, even though
        // that file exists.
        for (const TTemplateInfo& t : ScanTemplates(FTemplates))
            QVERIFY(t.DisplayName != "Out");
    }

    void scanTemplates()
    {
        // The extension matches in any case, the name is trimmed and a BASECOLOR with '#' is
        // parsed.
        Write(FTemplates + "/b.TPL", "<TINTORA_INFO NAME=\" Second \" FORMULASRC=\"T.cff\" BASECOLOR=\"#123456\">");
        // The INFO tag is found after other markup. Without NAME the display name is the file's
        // base name, and an unparsable BASECOLOR leaves HasBaseColor false.
        Write(FTemplates + "/a.tpl", "<p><TINTORA_INFO FORMULASRC=\"T.cff\" BASECOLOR=\"xyz\">");
        // A template whose formula file is missing is not listed.
        Write(FTemplates + "/c.tpl", "<TINTORA_INFO NAME=\"No formulas\" FORMULASRC=\"missing.cff\">");
        const auto list = ScanTemplates(FTemplates);
        QCOMPARE(list.size(), size_t(2));
        QCOMPARE(list[0].DisplayName, QString("a"));
        QVERIFY(!list[0].HasBaseColor);
        QCOMPARE(list[1].DisplayName, QString("Second"));
        QVERIFY(list[1].HasBaseColor);
        QCOMPARE(list[1].BaseColor, RGB(0x12, 0x34, 0x56));
        // The formula file is stored as a canonical path.
        QCOMPARE(list[1].FormulaFile, QFileInfo(FTemplates + "/T.cff").canonicalFilePath());
    }

    void formulaSource()
    {
        TComposerModel model;
        Load(model, "", true);
        const auto& s = model.Mappings.Slots;
        // bg follows "Base", "third" follows "Other" through its FORMULAID, text has no element.
        QCOMPARE(s[0].FormulaElement, 0);
        QCOMPARE(s[1].FormulaElement, -1);
        QCOMPARE(s[2].FormulaElement, 1);
        // Setting the base colour recomputes every slot whose link is active.
        model.SetBaseColor(RGB(51, 102, 204));
        QCOMPARE(s[0].Color, model.Formula()->Elements(0)->Color);
        // "text" has no element in "Pair" and keeps its default black.
        QCOMPARE(s[1].Color, RGB(0, 0, 0));
        const TColor fixed = RGB(1, 2, 3);
        model.SetSlotColor(0, fixed); // a fixed colour deactivates the link
        model.SetBaseColor(RGB(200, 10, 10));
        QCOMPARE(s[0].Color, fixed);
        QCOMPARE(s[2].Color, RGB(0, 0, 0)); // "Other" is black, as is text: used once
        // The colours come in slot order without duplicates.
        QCOMPARE(model.UsedColors(), (std::vector<TColor>{fixed, RGB(0, 0, 0)}));
        // "Second" links its grey element to "text", so that slot takes the formula's 128 grey.
        model.SelectFormula(1);
        QCOMPARE(s[1].FormulaElement, 0);
        QCOMPARE(s[1].Color, RGB(128, 128, 128));
    }

    // Storing the composer's formula: links rebuilt from the slots, fixed colours as
    // elements of their own, the file written and the stored formula selected.
    void storeFormula()
    {
        TComposerModel model;
        Load(model, "", true);
        model.SetBaseColor(RGB(51, 102, 204));
        model.SetSlotColor(1, RGB(0x12, 0x34, 0x56)); // text: a colour of its own
        // With the first argument true the formula is stored as a new one after the two in the
        // file.
        model.StoreFormula(true, "Mine", "Desc");
        TColorFormulaList saved;
        QVERIFY(saved.LoadFromFile(FTemplates + "/T.cff", false));
        QCOMPARE(saved.Count(), 3);
        const TColorFormula* f = saved.Items(2);
        QCOMPARE(f->Title, QString("Mine"));
        QCOMPARE(f->Description, QString("Desc"));
        // Two elements are rebuilt from the linked slots, plus one for the fixed colour.
        QCOMPARE(f->ElementCount(), 3);
        QCOMPARE(f->Elements(0)->Link(), QString("bg"));
        QCOMPARE(f->Elements(1)->Link(), QString("fid"));
        // Both the title and the Id of a fixed-colour element come from its hex text.
        QCOMPARE(f->Elements(2)->Title(), QString("Fixed Color #123456"));
        QCOMPARE(f->Elements(2)->Id(), QString("#123456"));
        QCOMPARE(f->Elements(2)->Link(), QString("text"));
        QCOMPARE(model.Formula()->Title, QString("Mine"));
        // After storing, the model selects the stored formula and links the text slot to its
        // fixed-colour element.
        QCOMPARE(model.Mappings.Slots[1].FormulaElement, 2);
        // The fixed colour comes back from its element (whole-number coordinates: within 2).
        const TColor back = model.Mappings.Slots[1].Color;
        // Elements hold whole-number coordinates, so the colour that comes back may be off by up
        // to 2 per channel.
        QVERIFY2(std::abs(GetRValue(back) - 0x12) <= 2 && std::abs(GetGValue(back) - 0x34) <= 2
                     && std::abs(GetBValue(back) - 0x56) <= 2,
                 qPrintable(HexValueText(back, true)));
        // Updating in place: a second slot of that colour joins the existing element.
        model.SetSlotColor(0, RGB(0x12, 0x34, 0x56));
        // With false the selected formula is replaced in place, so the count stays at 3.
        model.StoreFormula(false, "Mine 2", "");
        QVERIFY(saved.LoadFromFile(FTemplates + "/T.cff", false));
        QCOMPARE(saved.Count(), 3);
        QCOMPARE(saved.Items(2)->Title, QString("Mine 2"));
        // bg is now fixed, so element 0 loses its link. The fixed element lists both slots,
        // comma-separated.
        QCOMPARE(saved.Items(2)->Elements(0)->Link(), QString());
        QCOMPARE(saved.Items(2)->Elements(2)->Link(), QString("bg,text"));
    }

    void paletteSource()
    {
        TComposerModel model;
        // The source is set before loading, so LoadTemplate can hand source colour i to slot i.
        model.SetSource(skPalette, {RGB(1, 1, 1), RGB(2, 2, 2)});
        Write(FTemplates + "/T.tpl", Slots);
        TTemplateInfo info;
        ReadTemplateInfo(FTemplates + "/T.tpl", info);
        QVERIFY(model.LoadTemplate(info));
        const auto& s = model.Mappings.Slots;
        // Slot i takes source colour i; the third has none and keeps its default.
        QCOMPARE(s[0].Color, RGB(1, 1, 1));
        QCOMPARE(s[1].Color, RGB(2, 2, 2));
        // No third source colour exists, so SourceIndex stays -1.
        QCOMPARE(s[2].SourceIndex, -1);
        // Slot 0 is now bound to source colour 1, like slot 1 already is by position.
        model.LinkSlotToSource(0, 1);
        // New source colours flow into every linked slot. Slot 2 has no source, so it keeps its
        // silver fallback.
        model.SetSourceColors({RGB(9, 9, 9), RGB(8, 8, 8), RGB(7, 7, 7)});
        QCOMPARE(s[0].Color, RGB(8, 8, 8));
        QCOMPARE(s[1].Color, RGB(8, 8, 8));
        QCOMPARE(s[2].Color, clSilver);
    }

    // With a simulation every written colour is simulated and pictures become spacers.
    void simulation()
    {
        TComposerModel model;
        // A picture, a colour parameter and a style sheet with SRC, to show that simulation
        // reaches all three outputs.
        Load(model, "<body><img src=\"images/a.png\" width=5><TINTORA_FLASHBG VALUE=bg></body><TINTORA_CSSLINK SRC=sheet.sst>");
        model.Vision = cvtProt;
        model.RenderPage(Target());
        // (255, 153, 0) is a grid colour: its protanopia cell C8B317.
        QCOMPARE(Read(FOut + "/P.htm"),
                 QByteArray("<body text=\"#000000\"><img src=\"Spc.gif\" width=\"5\"><param name=\"bgcolor\" value=\"#C8B317\">"
                            "<center>Colors by Tintora</center></body>"
                            "<link href=\"P.css\" rel=\"stylesheet\" type=\"text/css\">"));
        // Under simulation the picture is not copied; a spacer stands in for it.
        QVERIFY(!QFile::exists(FOut + "/images/a.png"));
        QCOMPARE(Read(FOut + "/Spc.gif"), SpacerGif());
        // The sheet's "ink" is the text slot's black, passed through the same simulation and
        // formatting.
        const TColor bg = SimulateColorVision(RGB(0, 0, 0), cvtProt);
        QCOMPARE(Read(FOut + "/P.css"), "p > b { color: " + PageColorText(bg) + "; }");
    }

    // Preview files are numbered, remembered and deleted; files that were there stay.
    void temporaryFiles()
    {
        TComposerModel model;
        Load(model, "<img src=\"images/a.png\"><TINTORA_CSSLINK>");
        // Temporary targets are numbered from Temp_000, and the page and its sheet share the
        // number.
        TRenderTarget t = model.NextTemporaryTarget(FOut);
        QCOMPARE(QFileInfo(t.OutputFile).fileName(), QString("Temp_000.htm"));
        QCOMPARE(QFileInfo(t.StyleSheetFile).fileName(), QString("Temp_000.css"));
        Write(FOut + "/keep.txt", "x");
        // A temporary render still copies the picture; the model remembers the copy for later
        // deletion.
        model.RenderPage(t);
        QVERIFY(QFile::exists(FOut + "/images/a.png"));
        // Deletes only that page's HTML and CSS files.
        model.DeleteTemporaryPage(t);
        QVERIFY(!QFile::exists(t.OutputFile) && !QFile::exists(t.StyleSheetFile));
        // The numbers have three digits and wrap after 999 back to 000.
        for (int i = 1; i < 1000; ++i)
            t = model.NextTemporaryTarget(FOut);
        QCOMPARE(QFileInfo(t.OutputFile).fileName(), QString("Temp_999.htm"));
        t = model.NextTemporaryTarget(FOut);
        QCOMPARE(QFileInfo(t.OutputFile).fileName(), QString("Temp_000.htm"));
        // Removes the copies made for previews, while files that were already there, like
        // keep.txt, stay.
        model.DeleteTemporaryFiles();
        QVERIFY(!QFile::exists(FOut + "/images/a.png"));
        QVERIFY(QFile::exists(FOut + "/keep.txt"));
        // In save mode copies are kept.
        model.RenderPage(Target(true));
        model.DeleteTemporaryFiles();
        QVERIFY(QFile::exists(FOut + "/images/a.png"));
    }

    // The installed templates: each is listed, and every formula of its formula file
    // drives every one of its slots.
    void installedTemplates()
    {
        // Exactly three templates are expected in the installed templates folder under the source
        // tree.
        const auto list = ScanTemplates(testsupport::SourceDir() + "/resources/templates");
        QCOMPARE(list.size(), size_t(3));
        for (const TTemplateInfo& info : list) {
            TComposerModel model;
            QStringList messages;
            // LoadTemplate collects its complaints in the list, which must stay empty for
            // installed templates.
            QVERIFY(model.LoadTemplate(info, &messages));
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join(' ')));
            QVERIFY(model.Formulas.Count() >= 3);
            for (int f = 0; f < model.Formulas.Count(); ++f) {
                model.SelectFormula(f);
                for (const TColorMapping& m : model.Mappings.Slots)
                    QVERIFY2(m.LinkActive, qPrintable(info.DisplayName + ": " + m.MappingId));
            }
        }
    }

    // Random templates made of the composer's tags, cut anywhere: every one renders.
    void renderFuzz()
    {
        // Tag openings, attribute pieces, punctuation and comment and style brackets. Joined at
        // random, they cut tags and quotes at any point.
        static const char* const pieces[] = {"<TINTORA_COLORLINK ID=bg DEFAULT=", "<TINTORA_LINKALIAS ID=a VALUE=",
            "<TINTORA_CSSLINK SRC=", "<TINTORA_FLASHVARS VALUE=\"", "<TINTORA_FLASHBG VALUE=", "<TINTORA_SPACER WIDTH=",
            "<TINTORA_COPYFILE SRC=\"", "<img src=", "<embed src='", "<body", "</body>", "<head>", "</head>",
            "<title>", "</title>", "<TINTORA_COPYRIGHT>", "<TINTORA_FORMULATITLE DEFAULT=", "images/a.png", "../x",
            "bg", ",", "\"", "'", ">", "<", "=", " ", "\n", "<!--", "-->", "<style>", "</style>"};
        // A fixed seed makes every run produce the same 3000 pages.
        std::mt19937 rng(1213);
        std::uniform_int_distribution<int> piece(0, int(std::size(pieces)) - 1);
        // Up to 30 pieces per page; zero gives an empty template.
        std::uniform_int_distribution<int> length(0, 30);
        TTemplateInfo info;
        info.FileName = FTemplates + "/F.tpl";
        const int runs = 3000;
        for (int run = 0; run < runs; ++run) {
            QByteArray page;
            for (int i = length(rng); i > 0; --i)
                page += pieces[piece(rng)];
            Write(info.FileName, page);
            TComposerModel model;
            // Even a garbled page must load. The rendered text is not compared; the run only has
            // to finish.
            QVERIFY(model.LoadTemplate(info));
            // Odd runs also go through the deuteranopia simulation.
            model.Vision = run % 2 ? cvtDeut : cvtNorm;
            // Each run takes the next temporary number, so the 3000 runs wrap the 000..999 counter
            // several times.
            model.RenderText(model.NextTemporaryTarget(FOut));
        }
        qInfo("%d random templates rendered", runs);
    }

    void unreadableTemplate()
    {
        TComposerModel model;
        TTemplateInfo info;
        info.FileName = FTemplates + "/none.tpl";
        // A missing template file makes both LoadTemplate and ReadTemplateInfo return false.
        QVERIFY(!model.LoadTemplate(info));
        QVERIFY(!ReadTemplateInfo(info.FileName, info));
    }
};

TINTORA_TEST_MAIN(TestComposerModel)
#include "tst_ComposerModel.moc"
