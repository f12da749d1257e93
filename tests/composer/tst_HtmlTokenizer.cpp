// The template tokenizer: spans that cover the input exactly, tags and attributes, and
// input cut off anywhere.

#include "HtmlTokenizer.h"
#include "TemplateTags.h"
#include "TestMain.h"

#include <QElapsedTimer>

#include <random>

namespace {

// Drains a fresh tokenizer until Next returns false and copies each token, so each test sees the
// whole token list at once.
std::vector<THtmlToken> Tokens(const QByteArray& input)
{
    std::vector<THtmlToken> list;
    THtmlTokenizer tokenizer(input);
    THtmlToken t;
    while (tokenizer.Next(t))
        list.push_back(t);
    return list;
}

// The tokens are non-empty, in order, and together are the input; empty when not.
QString CoverageFault(const QByteArray& input, const std::vector<THtmlToken>& tokens)
{
    // Each token must start where the previous one ended and be non-empty, and the first that
    // fails ends the walk. For input "ab", tokens [0,1) and [1,2) give an empty result, while
    // [0,1) alone gives "ended at 1 of 2".
    qsizetype pos = 0;
    for (const THtmlToken& t : tokens) {
        if (t.Begin != pos || t.End <= t.Begin)
            return QStringLiteral("token [%1, %2) at %3").arg(t.Begin).arg(t.End).arg(pos);
        pos = t.End;
    }
    return pos == input.size() ? QString() : QStringLiteral("ended at %1 of %2").arg(pos).arg(input.size());
}

} // namespace

class TestHtmlTokenizer : public QObject {
    Q_OBJECT
private slots:
    void kinds_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("kinds"); // T text, S start, E end, C comment, M markup
        QTest::newRow("plain") << QByteArray("<p class=a>Hi</p>") << "STE";
        QTest::newRow("doctype and comment") << QByteArray("<!DOCTYPE html><!-- x > y --><b>") << "MCS";
        QTest::newRow("processing") << QByteArray("<?xml version=\"1.0\"?>x") << "MT";
        // Neither '<' opens a tag, so both stay in text, which still comes out as three tokens.
        QTest::newRow("less-than in text") << QByteArray("a < b and 3<4") << "TTT";
        // Inside style everything up to the end tag, even "<i>" and a bare '>', is one text token.
        QTest::newRow("style is raw text") << QByteArray("<style>a > b { } <i></style>") << "STE";
        // The raw-text end is matched without regard to case, and the quoted "</p>" inside the
        // script stays text. The "z" after the end tag is a text token of its own.
        QTest::newRow("script keeps tags") << QByteArray("<SCRIPT>if (a<b) x='</p>';</script>z") << "STET";
        QTest::newRow("raw text needs its own end tag") << QByteArray("<title>a</titles></title>") << "STE";
        QTest::newRow("unclosed tag") << QByteArray("<p>x<img src=\"a") << "STT";
        QTest::newRow("unclosed comment") << QByteArray("a<!-- never closed") << "TT";
        // An open quote swallows the '>' after it, so the whole input is one text token.
        QTest::newRow("unclosed quote") << QByteArray("<a href='x>y") << "T";
        QTest::newRow("unclosed template tag") << QByteArray("<TINTORA_COLORLINK ID=\"x\"") << "T";
        QTest::newRow("end tag at the end") << QByteArray("<b>x</b") << "STT";
        // Raw text that is never closed runs to the end of the input as one text token.
        QTest::newRow("unclosed raw text") << QByteArray("<script>var a = '<b>';") << "ST";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void kinds()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, kinds);
        const auto tokens = Tokens(input);
        QCOMPARE(CoverageFault(input, tokens), QString());
        QString got;
        for (const THtmlToken& t : tokens)
            got += QStringLiteral("TSECM")[static_cast<int>(t.Kind)];
        QCOMPARE(got, kinds);
    }

    void attributes()
    {
        // One self-closing template tag mixes double-quoted, single-quoted, unquoted and bare
        // attributes, a line break, blanks around '=' and a '>' inside a quoted value.
        const QByteArray input = "<TinTora_ColorLink id=\"bg\" Label='Page title' default=FFCC00 checked\n"
                                 "  title = \"a > b\" alias=\"x,y\"/>";
        const auto tokens = Tokens(input);
        QCOMPARE(tokens.size(), size_t(1));
        const THtmlToken& t = tokens[0];
        QCOMPARE(TemplateTagOf(t), TTemplateTag::ColorLink);
        // Attribute lookup ignores case: "id" in the input is found as "ID", and "default" as
        // "Default".
        QCOMPARE(t.Value("ID"), QByteArray("bg"));
        QCOMPARE(t.Value("LABEL"), QByteArray("Page title"));
        QCOMPARE(t.Value("Default"), QByteArray("FFCC00"));
        QCOMPARE(t.Value("TITLE"), QByteArray("a > b"));
        QCOMPARE(t.Value("alias"), QByteArray("x,y"));
        QVERIFY(t.Attribute("checked") && !t.Attribute("checked")->HasValue);
        QVERIFY(t.SelfClosing);
        // Rebuilt, every value is quoted and names keep their spelling.
        THtmlToken b = Tokens("<body bgcolor=red text='x\"y' nowrap>")[0];
        // The new attribute goes after the existing ones, with its name spelled as given. The
        // double quote inside the single-quoted value is written as &quot;.
        b.SetAttribute("LINK", "#FF9900");
        QCOMPARE(WriteStartTag(b), QByteArray("<body bgcolor=\"red\" text=\"x&quot;y\" nowrap LINK=\"#FF9900\">"));
    }

    void endTagsAndCase()
    {
        // An end tag with a mixed-case name still maps to its template tag, and a plain HTML name
        // such as EMBED maps too.
        const auto tokens = Tokens("</Tintora_FormulaTitle><EMBED src=a.swf>");
        QCOMPARE(TemplateTagOf(tokens[0]), TTemplateTag::FormulaTitle);
        QCOMPARE(tokens[0].Kind, THtmlTokenKind::EndTag);
        QCOMPARE(TemplateTagOf(tokens[1]), TTemplateTag::Embed);
    }

    void hugeAttribute()
    {
        // An 8 MiB value is tokenized three ways: closed, with its quote never closed, and
        // unquoted up to the end. Each must still cover the input.
        QByteArray value(8 * 1024 * 1024, 'x');
        for (const QByteArray& input : {"<img src=\"" + value + "\">", "<img src=\"" + value, "<img src=" + value}) {
            const auto tokens = Tokens(input);
            QCOMPARE(CoverageFault(input, tokens), QString());
        }
        const auto closed = Tokens("<img src=\"" + value + "\">");
        QCOMPARE(closed[0].Value("src").size(), value.size());
    }

    // Random inputs built from the pieces of markup: every input is covered by its
    // tokens, each non-empty, so the tokenizer neither loses bytes nor stands still.
    void fuzz()
    {
        static const char* const pieces[] = {"<", ">", "</", "/>", "<!--", "-->", "<!", "<?", "\"", "'", "=",
            " ", "\n", "a", "B", "img", "src", "body", "script", "style", "title", "TINTORA_COLORLINK",
            "tintora_csslink", "ID", "x.png", "-", "\0", "\xff"};
        // A fixed seed gives every run the same inputs, so a failure repeats.
        std::mt19937 rng(20261213);
        std::uniform_int_distribution<int> piece(0, int(std::size(pieces)) - 1);
        // Each input has up to 40 pieces, and zero pieces gives the empty input.
        std::uniform_int_distribution<int> length(0, 40);
        const int runs = 1000000;
        QElapsedTimer timer;
        timer.start();
        for (int run = 0; run < runs; ++run) {
            QByteArray input;
            const int n = length(rng);
            for (int i = 0; i < n; ++i) {
                const int k = piece(rng);
                // Piece 26 is "\0". Building a QByteArray from that C string stops at the
                // terminator and would add nothing, so a single zero byte is added explicitly.
                input += k == 26 ? QByteArray(1, '\0') : QByteArray(pieces[k]);
            }
            const auto tokens = Tokens(input);
            const QString fault = CoverageFault(input, tokens);
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 for input %2").arg(fault, QString::fromLatin1(input.toHex()))));
        }
        // The elapsed time is only reported; no limit is checked.
        qInfo("%d random inputs in %lld ms", runs, timer.elapsed());
    }
};

TINTORA_TEST_MAIN(TestHtmlTokenizer)
#include "tst_HtmlTokenizer.moc"
