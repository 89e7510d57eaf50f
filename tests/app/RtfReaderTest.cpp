/*
 * Tests the RTF reader by feeding it RTF text and inspecting the QTextDocument it fills. The
 * checks cover character formats per run, paragraph formats, lists, escapes and Unicode, skipped
 * destinations, text after the document, nesting depth, clamped numbers, truncated input and the
 * shipped help files. Runs and FindRun look at the document fragment by fragment, while Paragraphs
 * and BlockWith look at it block by block. The fixture keeps one document that every ReadRtf call
 * refills, and each expectation assumes a call leaves only its own text.
 */
#include "app/RtfReader.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zimora {
namespace {

// One fragment of the document: a stretch of text that carries a single character format.
struct TextRun {
    QString text;
    QTextCharFormat format;
};

// Walks every block and each fragment inside it, in document order. A change of format starts a
// new fragment, so "plain " and "bold" come back as separate runs.
std::vector<TextRun> Runs(const QTextDocument& document) {
    std::vector<TextRun> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.push_back({it.fragment().text(), it.fragment().charFormat()});
    return runs;
}

// Matches the whole run text exactly, spaces included, which is why the expectations ask for " off
// " or " nocolour ". On a miss it records a non-fatal failure that lists every run in brackets.
const TextRun* FindRun(const std::vector<TextRun>& runs, const QString& text) {
    for (const TextRun& run : runs)
        if (run.text == text)
            return &run;
    QStringList texts;
    for (const TextRun& run : runs)
        texts << "[" + run.text + "]";
    ADD_FAILURE() << "no run \"" << text.toStdString() << "\" in " << texts.join(' ').toStdString();
    // A static empty run keeps the returned pointer valid, so a caller's ->format still works
    // after a miss; its format has no properties set.
    static const TextRun none;
    return &none;
}

// Gives one string per block: \par ends a block, while \line stays inside it as
// QChar::LineSeparator.
std::vector<QString> Paragraphs(const QTextDocument& document) {
    std::vector<QString> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs.push_back(block.text());
    return paragraphs;
}

// Returns the first block whose text contains the given substring, or an invalid block when none
// does.
QTextBlock BlockWith(const QTextDocument& document, const QString& text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text().contains(text))
            return block;
    return {};
}

class RtfReaderTest : public ::testing::Test {
  protected:
    // QByteArrayView only points at the string's bytes, so rtf must outlive the call.
    QTextDocument& Read(const std::string& rtf) {
        ReadRtf(QByteArrayView(rtf.data(), qsizetype(rtf.size())), document_);
        return document_;
    }
    QTextDocument document_;
};

TEST_F(RtfReaderTest, CharacterFormattingFollowsGroupsAndToggles) {
    const std::string rtf =
        R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}})"
        R"({\colortbl ;\red128\green0\blue0;\red0\green0\blue128;})"
        R"(plain {\b bold} {\i italic} {\ul under}\ulnone  {\strike gone} )"
        R"(\b on\b0  off {\fs40 big} {\cf2 navy} {\cf9 nocolour} {\f1 serif} )"
        R"({\highlight1 marked} x{\super 2} y{\sub i}\plain  reset})";
    const std::vector<TextRun> runs = Runs(Read(rtf));

    EXPECT_EQ(FindRun(runs, "bold")->format.fontWeight(), QFont::Bold);
    EXPECT_EQ(FindRun(runs, "plain ")->format.fontWeight(), QFont::Normal);
    EXPECT_TRUE(FindRun(runs, "italic")->format.fontItalic());
    EXPECT_TRUE(FindRun(runs, "under")->format.fontUnderline());
    EXPECT_TRUE(FindRun(runs, "gone")->format.fontStrikeOut());
    EXPECT_EQ(FindRun(runs, "on")->format.fontWeight(), QFont::Bold);
    EXPECT_EQ(FindRun(runs, " off ")->format.fontWeight(), QFont::Normal);
    // \fs counts half-points: \fs40 gives 20.0 points.
    EXPECT_DOUBLE_EQ(FindRun(runs, "big")->format.fontPointSize(), 20.0);
    // Colour table entry 0 is the empty default before the first semicolon, so \cf2 picks red0
    // green0 blue128.
    EXPECT_EQ(FindRun(runs, "navy")->format.foreground().color(), QColor(0, 0, 128));
    // An index past the colour table is the default colour, not garbage.
    EXPECT_FALSE(FindRun(runs, " nocolour ")->format.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(FindRun(runs, "serif")->format.fontFamilies().toStringList(),
              QStringList{"Times New Roman"});
    // \highlight uses the same table: entry 1 is red128 green0 blue0.
    EXPECT_EQ(FindRun(runs, "marked")->format.background().color(), QColor(128, 0, 0));
    EXPECT_EQ(FindRun(runs, "2")->format.verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(FindRun(runs, "i")->format.verticalAlignment(), QTextCharFormat::AlignSubScript);
    // Groups restore what they changed; \plain returns to the default font.
    EXPECT_FALSE(FindRun(runs, " reset")->format.fontUnderline());
    EXPECT_EQ(FindRun(runs, " reset")->format.fontFamilies().toStringList(), QStringList{"Arial"});
}

TEST_F(RtfReaderTest, ParagraphsCarryAlignmentIndentsAndBreaks) {
    const QTextDocument& document = Read(
        R"({\rtf1 \pard\qc Centre\par \pard\li1500\fi-300\sb150 Indented\line second\tab x\par)"
        R"(\pard\qr Right\par\pard\qj Justified})");
    const std::vector<QString> paragraphs = Paragraphs(document);
    // Four \par-separated paragraphs give four blocks; the \line inside the second one does not
    // add a block.
    ASSERT_EQ(paragraphs.size(), 4u);
    EXPECT_EQ(paragraphs[0], "Centre");
    EXPECT_EQ(paragraphs[1], QString("Indented") + QChar(QChar::LineSeparator) + "second\tx");
    EXPECT_EQ(document.begin().blockFormat().alignment(), Qt::AlignHCenter);
    const QTextBlockFormat indented = BlockWith(document, "Indented").blockFormat();
    // Lengths are in twips and the expectations divide them by 15: \li1500 gives 100.0, \fi-300
    // gives -20.0 and \sb150 gives 10.0.
    EXPECT_DOUBLE_EQ(indented.leftMargin(), 100.0);
    EXPECT_DOUBLE_EQ(indented.textIndent(), -20.0);
    EXPECT_DOUBLE_EQ(indented.topMargin(), 10.0);
    EXPECT_EQ(BlockWith(document, "Right").blockFormat().alignment(), Qt::AlignRight);
    EXPECT_EQ(BlockWith(document, "Justified").blockFormat().alignment(), Qt::AlignJustify);
}

// Covers both the \pn and \pntext bullet form and the \listtext and \ls numbered form. In each,
// two consecutive paragraphs must share one QTextList, and the paragraphs around them must stay
// outside it.
TEST_F(RtfReaderTest, WordPadBulletsAndWordNumberedListsBecomeLists) {
    const QTextDocument& document = Read(
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}})"
        R"(\pard Intro\par)"
        R"(\pard{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'b7}}\fi-360\li720 One\par)"
        R"({\pntext\f1\'b7\tab}Two\par)"
        R"(\pard Between\par)"
        R"({\listtext 1.\tab}\ls1\ilvl0 First\par)"
        R"({\listtext 2.\tab}Second\par\pard End})");
    const QTextBlock one = BlockWith(document, "One");
    const QTextBlock two = BlockWith(document, "Two");
    ASSERT_NE(one.textList(), nullptr);
    // "Two" has no \pard, so it keeps the paragraph properties of "One" and therefore its list.
    EXPECT_EQ(one.textList(), two.textList());
    EXPECT_EQ(one.textList()->format().style(), QTextListFormat::ListDisc);
    // The bullet itself comes from the list, not from the \pntext fallback.
    EXPECT_EQ(one.text(), "One");
    EXPECT_EQ(BlockWith(document, "Intro").textList(), nullptr);
    EXPECT_EQ(BlockWith(document, "Between").textList(), nullptr);

    const QTextBlock first = BlockWith(document, "First");
    ASSERT_NE(first.textList(), nullptr);
    EXPECT_EQ(first.textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(first.textList(), BlockWith(document, "Second").textList());
    EXPECT_EQ(BlockWith(document, "End").textList(), nullptr);
}

TEST_F(RtfReaderTest, EscapesAndUnicode) {
    struct Case {
        const char* rtf;
        QString text;
    };
    const Case cases[] = {
        {R"({\rtf1 Zim\'f4ra caf\'e9})", QString::fromUtf8("Zimôra café")},
        {R"({\rtf1 \'80\'93\'94\'85})", QString::fromUtf8("€“”…")},
        {R"({\rtf1 \{braces\}\\})", "{braces}\\"},
        {R"({\rtf1 a\~b\_c\-d})", QString::fromUtf8("a\u00a0b\u2011cd")},
        {R"({\rtf1\uc1 \u9731?\u-3872? ok})", QString::fromUtf8("☃\uf0e0 ok")},
        {R"({\rtf1\uc2 \u26376\'8c\'8e end})", QString::fromUtf8("月 end")},
        {R"({\rtf1\uc0 \u26085\u26412 x})", QString::fromUtf8("日本x")},
        {R"({\rtf1\uc0 \u-10179\u-8704 pair})", QString::fromUtf8("\U0001F600pair")},
        {R"({\rtf1\uc0 \u-10179 lone})", QString::fromUtf8("\ufffdlone")},
        {R"({\rtf1 \emdash\bullet\ldblquote q\rdblquote})", QString::fromUtf8("—•“q”")},
        {R"({\rtf1 bad \'zz hex})", "bad zz hex"},
    };
    // toRawText keeps the no-break space and other special characters as they are, which the \~
    // case needs.
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.rtf).toRawText(), c.text) << c.rtf;
}

TEST_F(RtfReaderTest, SkipsDestinationsItCannotShow) {
    const QTextDocument& document =
        Read(R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;})"
             R"({\stylesheet{\s1 Heading 1;}}{\info{\title Secret}{\author Someone}})"
             R"({\*\generator Riched20;}{\*\unknownthing hidden {nested} words})"
             R"(Visible{\pict\wmetafile8 0a0b0c}{\*\bkmkstart mark}{\header Page}.)"
             R"({\field{\*\fldinst HYPERLINK "https://x"}{\fldrslt link}} )"
             R"(\bin5 {}\}xafter})");
    // \bin5 takes the next five raw bytes "{}\}x" as data, so "after" is shown without its x. From
    // the field only the \fldrslt text "link" remains.
    EXPECT_EQ(document.toPlainText(), "Visible.link after");
}

TEST_F(RtfReaderTest, IgnoresWhatFollowsTheDocument) {
    // Reading stops at the brace that closes the outer group.
    EXPECT_EQ(Read("{\\rtf1 inside}outside{\\b more}").toPlainText(), "inside");
}

TEST_F(RtfReaderTest, NestingBeyondTheBoundHidesOnlyTheDeepText) {
    // 200000 nested groups: only the text inside them is dropped. The space after "before" and the
    // space before "after" both survive, which gives the double space in the expected text.
    const int depth = 200000;
    const std::string rtf =
        "{\\rtf1 before " + std::string(depth, '{') + "deep" + std::string(depth, '}') + " after}";
    EXPECT_EQ(Read(rtf).toPlainText(), "before  after");
    // A document that never closes its groups still shows what it holds.
    EXPECT_EQ(Read("{\\rtf1 open {\\b bold {\\i more").toPlainText(), "open bold more");
    // Nor does one cut inside a negative number show its sign.
    EXPECT_EQ(Read("{\\rtf1 indented\\par\\fi-").toPlainText(), "indented\n");
}

// Size and margin values far out of range must be clamped. The \b and \b0 toggles give "big" and
// "small" formats of their own, so each forms a run of its own.
TEST_F(RtfReaderTest, ClampsHostileNumbers) {
    const QTextDocument& document =
        Read("{\\rtf1 \\fs999999999999999999 big\\b  \\fs-5 small\\b0  \\li99999999999 far "
             "\\cf-3 c \\uc999999 \\u99999999 u \\bin99999999999999");
    const std::vector<TextRun> runs = Runs(document);
    // The font size is clamped to 200 points at the top and 1 point at the bottom.
    EXPECT_DOUBLE_EQ(FindRun(runs, "big")->format.fontPointSize(), 200.0);
    EXPECT_DOUBLE_EQ(FindRun(runs, "small")->format.fontPointSize(), 1.0);
    // The left margin stays within 31680 twips, which is 2112 at the divisor of 15.
    EXPECT_LE(document.begin().blockFormat().leftMargin(), 31680 / 15.0);
}

// A document cut short reads as far as it goes: every prefix of a real document gives the start
// of the text the whole one gives. Random bytes are left to the fuzz target (fuzz/RtfFuzzer.cpp).
TEST_F(RtfReaderTest, ADocumentCutShortReadsAsFarAsItGoes) {
    QFile file(ZIMORA_SOURCE_DIR "/data/zimora.rtf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The whole file is read first to give the reference text that every prefix is compared
    // against.
    ReadRtf(text, document_);
    const QString whole = document_.toPlainText();
    ASSERT_FALSE(whole.isEmpty());
    // Prefixes of 0, 97, 194 and so on bytes are tried; the full length is reached only when it is
    // a multiple of 97.
    for (qsizetype length = 0; length <= text.size(); length += 97) {
        ReadRtf(QByteArrayView(text.data(), length), document_);
        const QString part = document_.toPlainText();
        EXPECT_TRUE(whole.startsWith(part)) << "cut after " << length << " bytes: \""
                                            << part.right(40).toStdString() << '"';
    }
}

TEST_F(RtfReaderTest, ShippedHelpTextsReadWithTheirStructure) {
    for (const char* name : {"zimora.rtf", "whatsnew.rtf"}) {
        QFile file(QString(ZIMORA_SOURCE_DIR "/data/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray text = file.readAll();
        ReadRtf(QByteArrayView(text), document_);
        // Each shipped file must contain at least one list and at least one bold fragment.
        bool list = false;
        bool bold = false;
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
            list = list || block.textList() != nullptr;
            for (auto it = block.begin(); !it.atEnd(); ++it)
                bold = bold || it.fragment().charFormat().fontWeight() == QFont::Bold;
        }
        EXPECT_TRUE(list) << name;
        EXPECT_TRUE(bold) << name;
        // A backslash in the text would mean a control word was shown as text, and "Arial" would
        // mean the font table was.
        EXPECT_FALSE(document_.toPlainText().contains('\\')) << name;
        EXPECT_FALSE(document_.toPlainText().contains("Arial")) << name;
    }
    QFile help(ZIMORA_SOURCE_DIR "/data/zimora.rtf");
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    ReadRtf(QByteArrayView(help.readAll()), document_);
    const QString text = document_.toPlainText();
    // Each topic is searched for without regard to case.
    for (const char* topic :
         {"free rule", "vertical variation", "6000 seconds", "40 seconds", "Two players", "Rivers",
          "Memory", "Clicks", "layout editor", "Ctrl+Z", "Shift+F2", "Hall of Fame",
          "portable copy", "installed copy", "~/.config/zimora", "~/.local/share/zimora"})
        EXPECT_TRUE(text.contains(topic, Qt::CaseInsensitive)) << topic;
}

} // namespace
} // namespace zimora
