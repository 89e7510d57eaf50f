/*
 * Turns an RTF byte stream into the contents of a QTextDocument in one forward pass. RtfParser
 * keeps a stack of GroupState, one per open brace group, so that properties set inside a group
 * revert when it closes. Control words are looked up in WordTable and either switch the group's
 * destination (font table, colour table, list text, numbering, skipped) or change the character
 * and paragraph properties on top of the stack. Visible characters flow through TextByte and
 * TextChar into DocumentWriter, which batches equally formatted characters into runs and groups
 * consecutive list paragraphs into QTextLists. ReadRtf clears the document and runs the parser
 * with undo recording off.
 */
#include "app/RtfReader.h"

#include "platform/Utf8Text.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextListFormat>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zimora {

namespace {

// Word's own files nest a few dozen groups at most; deeper groups are hidden, not followed.
constexpr std::size_t kMaxDepth = 64;
// Caps both the font table (fonts_) and the colour table (colors_); entries beyond it are dropped.
constexpr int kMaxTableEntries = 1024;
// A font name stops growing at this many characters; the rest of its bytes are dropped.
constexpr int kMaxFontNameLength = 64;
// A control word longer than this is no word RTF knows; its tail is read and dropped.
constexpr std::size_t kMaxWordLength = 32;
// Indents and spacings beyond 22 inches are clamped so a hostile value cannot push text away.
constexpr int kMaxTwips = 31680;
// One list level's own indent (half an inch). EndParagraph subtracts it: \li1440 at level 0 leaves
// 1440 - 720 = 720 twips, which is 48 pixels of extra left margin.
constexpr int kTwipsPerIndentLevel = 720;

// The part of the document a group's text feeds. OpenGroup copies the parent's state, so a nested
// group inherits its parent's destination.
enum class Destination {
    Text,
    Skip,
    FontTable,
    ColorTable,
    ListText,      // the rendered number or bullet of a list paragraph; only its kind is kept
    ParaNumbering, // {\*\pn ...}: what kind of list the paragraph belongs to
};

enum class ListKind { None, Bullet, Decimal };

// The defaulted == lets CharFormat reuse its cached QTextCharFormat while these properties stay
// unchanged.
struct CharProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int vertical = 0;   // 1 superscript, -1 subscript
    int halfPoints = 0; // 0: the document's default size
    int color = 0;      // index into the colour table; 0 or no entry is the default colour
    int highlight = 0;
    int font = -1; // font number of the font table; -1 the document's default font

    friend bool operator==(const CharProps&, const CharProps&) = default;
};

// Properties of the paragraph being read; \pard resets all of them, including the list kind.
struct ParaProps {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftTwips = 0;
    int rightTwips = 0;
    int firstTwips = 0;
    int beforeTwips = 0;
    int afterTwips = 0;
    ListKind list = ListKind::None;
    int listLevel = 0;
};

// Pushed as a copy of its parent on '{' and popped on '}'.
struct GroupState {
    Destination destination = Destination::Text;
    CharProps chars;
    ParaProps para;
    int unicodeSkip = 1; // \ucN: characters of fallback text after each \uN
};

QChar FromCp1252(unsigned char byte) {
    return QChar(Windows1252Char(byte));
}

// Returns -1 for a character that is not a hex digit; \'hh is only read when both digits give a
// value.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Used for indents, which may be negative (a hanging first line), unlike the before/after spacing,
// which is clamped at 0.
int ClampTwips(int value) {
    return std::clamp(value, -kMaxTwips, kMaxTwips);
}
// 1440 twips per inch at 96 pixels per inch gives 15 twips per pixel; 720 twips becomes 48 pixels.
qreal TwipsToPixels(int twips) {
    return twips / 15.0;
}

// Lone UTF-16 surrogates (a \uN without its partner) would make the document invalid.
void ReplaceLoneSurrogates(QString& text) {
    // A high surrogate directly followed by a low one is kept by stepping over both; a low
    // surrogate alone, or a high one at the end or before anything else, becomes U+FFFD.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            text[i] = QChar(QChar::ReplacementCharacter);
        }
    }
}

enum class Word {
    // destinations
    FontTable,
    ColorTable,
    SkippedDestination,
    FieldInstruction,
    ParaNumberingText,
    ListText,
    ParaNumbering,
    // document
    DefaultFont,
    UnicodeSkip,
    Unicode,
    Binary,
    // paragraphs
    Par,
    Pard,
    Line,
    Tab,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    ListOverride,
    ListLevel,
    Cell,
    // characters
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Super,
    Sub,
    NoSuperSub,
    FontSize,
    Color,
    Highlight,
    Font,
    // colour table
    Red,
    Green,
    Blue,
    // paragraph numbering
    NumberingBullet,
    NumberingDecimal,
    // special characters
    Character,
};

// `character` has a meaning only for Word::Character entries; every other entry leaves it 0.
struct WordEntry {
    Word word;
    char16_t character = 0; // for Word::Character
};

// Built once on first use. The keys view string literals, which live for the whole program, so the
// views never dangle; lookups are by the exact, case-sensitive word name sliced from the input.
const QHash<QByteArrayView, WordEntry>& WordTable() {
    static const QHash<QByteArrayView, WordEntry> table = [] {
        QHash<QByteArrayView, WordEntry> t;
        t.insert("fonttbl", {Word::FontTable});
        t.insert("colortbl", {Word::ColorTable});
        // Each of these groups holds nothing to show: its whole content is hidden by giving the
        // group the Skip destination.
        for (const char* name : {"stylesheet",   "info",       "pict",       "object",
                                 "header",       "headerl",    "headerr",    "headerf",
                                 "footer",       "footerl",    "footerr",    "footerf",
                                 "footnote",     "annotation", "themedata",  "colorschememapping",
                                 "latentstyles", "datastore",  "listtable",  "listoverridetable",
                                 "rsidtbl",      "xmlnstbl",   "generator",  "filetbl",
                                 "revtbl",       "userprops",  "docvar",     "bkmkstart",
                                 "bkmkend",      "shppict",    "nonshppict", "shp",
                                 "template",     "objdata",    "atnid",      "atnauthor",
                                 "xe",           "tc",         "txe",        "pgdsctbl",
                                 "mmathPr",      "fldtype",    "formfield",  "datafield",
                                 "blipuid"})
            t.insert(name, {Word::SkippedDestination});
        // Only a field's instruction is hidden; its result group is not in the table and so is
        // read as ordinary text.
        t.insert("fldinst", {Word::FieldInstruction});
        // The rendered number of the older paragraph numbering scheme is hidden; \pn groups supply
        // the list kind instead.
        t.insert("pntext", {Word::ParaNumberingText});
        t.insert("listtext", {Word::ListText});
        t.insert("pn", {Word::ParaNumbering});
        t.insert("deff", {Word::DefaultFont});
        t.insert("uc", {Word::UnicodeSkip});
        t.insert("u", {Word::Unicode});
        t.insert("bin", {Word::Binary});
        t.insert("par", {Word::Par});
        // A page break and the end of a table row each end the paragraph, as \par does.
        t.insert("page", {Word::Par});
        t.insert("row", {Word::Par});
        t.insert("pard", {Word::Pard});
        t.insert("line", {Word::Line});
        t.insert("tab", {Word::Tab});
        // A table cell ends with a tab, so the cells of a row stay on one line.
        t.insert("cell", {Word::Cell});
        t.insert("ql", {Word::AlignLeft});
        t.insert("qc", {Word::AlignCenter});
        t.insert("qr", {Word::AlignRight});
        t.insert("qj", {Word::AlignJustify});
        t.insert("li", {Word::LeftIndent});
        t.insert("ri", {Word::RightIndent});
        t.insert("fi", {Word::FirstIndent});
        t.insert("sb", {Word::SpaceBefore});
        t.insert("sa", {Word::SpaceAfter});
        t.insert("ls", {Word::ListOverride});
        t.insert("ilvl", {Word::ListLevel});
        t.insert("plain", {Word::Plain});
        t.insert("b", {Word::Bold});
        t.insert("i", {Word::Italic});
        for (const char* name : {"ul", "uld", "uldash", "uldb", "ulth", "ulw", "ulwave"})
            t.insert(name, {Word::Underline});
        t.insert("ulnone", {Word::UnderlineNone});
        t.insert("strike", {Word::Strike});
        t.insert("super", {Word::Super});
        t.insert("sub", {Word::Sub});
        t.insert("nosupersub", {Word::NoSuperSub});
        t.insert("fs", {Word::FontSize});
        t.insert("cf", {Word::Color});
        t.insert("highlight", {Word::Highlight});
        // Background colour is read as highlight too; both index the colour table.
        t.insert("cb", {Word::Highlight});
        t.insert("f", {Word::Font});
        t.insert("red", {Word::Red});
        t.insert("green", {Word::Green});
        t.insert("blue", {Word::Blue});
        // Bullet lists come from \pnlvlblt; \pnlvlbody and \pndec both give decimal lists.
        t.insert("pnlvlblt", {Word::NumberingBullet});
        t.insert("pnlvlbody", {Word::NumberingDecimal});
        t.insert("pndec", {Word::NumberingDecimal});
        // Typographic characters written as control words are inserted as their Unicode code
        // points.
        t.insert("emdash", {Word::Character, 0x2014});
        t.insert("endash", {Word::Character, 0x2013});
        t.insert("bullet", {Word::Character, 0x2022});
        t.insert("lquote", {Word::Character, 0x2018});
        t.insert("rquote", {Word::Character, 0x2019});
        t.insert("ldblquote", {Word::Character, 0x201C});
        t.insert("rdblquote", {Word::Character, 0x201D});
        t.insert("emspace", {Word::Character, 0x2003});
        t.insert("enspace", {Word::Character, 0x2002});
        t.insert("qmspace", {Word::Character, 0x2005});
        t.insert("zwj", {Word::Character, 0x200D});
        t.insert("zwnj", {Word::Character, 0x200C});
        return t;
    }();
    return table;
}

// Collects text runs and paragraphs into the document.
class DocumentWriter {
  public:
    // The cursor starts at the start of the document, which ReadRtf has just cleared.
    explicit DocumentWriter(QTextDocument& document) : cursor_(&document) {}

    // A run continues while the format stays equal; a format change first flushes the pending run,
    // then starts a new one with the new format.
    void Append(QChar c, const QTextCharFormat& format) {
        if (!run_.isEmpty() && format != runFormat_)
            Flush();
        if (run_.isEmpty())
            runFormat_ = format;
        run_.append(c);
    }

    // Applies the finished paragraph's block format to the cursor's current block, then places the
    // block in a list. A paragraph of the same kind and level as the previous list paragraph joins
    // that list; any other list paragraph starts a new one; a plain paragraph breaks the chain so
    // that a later list starts afresh.
    void EndParagraph(const QTextBlockFormat& block, ListKind list, int level,
                      const QTextCharFormat& nextFormat, bool last) {
        Flush();
        cursor_.setBlockFormat(block);
        if (list == ListKind::None) {
            list_ = nullptr;
        } else if (list_ != nullptr && listKind_ == list && listLevel_ == level) {
            list_->add(cursor_.block());
        } else {
            QTextListFormat format;
            format.setStyle(list == ListKind::Bullet ? QTextListFormat::ListDisc
                                                     : QTextListFormat::ListDecimal);
            // List indent levels start at 1, so level 0 gets one indent step.
            format.setIndent(level + 1);
            list_ = cursor_.createList(format);
            listKind_ = list;
            listLevel_ = level;
        }
        // The last paragraph adds no block, so no empty paragraph trails the document. The next
        // block takes `nextFormat` as its character format.
        if (!last)
            cursor_.insertBlock(QTextBlockFormat(), nextFormat);
    }

  private:
    // Surrogate repair works on each run as a whole before its text is inserted with the run's
    // format.
    void Flush() {
        if (run_.isEmpty())
            return;
        ReplaceLoneSurrogates(run_);
        cursor_.insertText(run_, runFormat_);
        run_.clear();
    }

    QTextCursor cursor_;
    QString run_;
    QTextCharFormat runFormat_;
    QTextList* list_ = nullptr;
    ListKind listKind_ = ListKind::None;
    int listLevel_ = 0;
};

class RtfParser {
  public:
    // The bottom GroupState stands for text outside any group; CloseGroup never pops it.
    RtfParser(QByteArrayView input, QTextDocument& document) : in_(input), writer_(document) {
        stack_.reserve(kMaxDepth);
        stack_.push_back(GroupState{});
    }

    void Run() {
        // Only input that begins with '{' has a closing document brace to look for.
        const bool enclosed = !in_.isEmpty() && in_[0] == '{';
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                OpenGroup();
            } else if (c == '}') {
                ++pos_;
                // The document's closing brace ends its last paragraph with the paragraph
                // properties still in force; whatever follows the brace is not part of it.
                if (enclosed && stack_.size() == 2 && hidden_ == 0) {
                    EndParagraph(true);
                    return;
                }
                CloseGroup();
            } else if (c == '\\') {
                ReadControl();
            } else {
                ++pos_;
                // Bare line breaks in RTF carry no meaning; only a backslash before a line break
                // ends a paragraph.
                if (c != '\r' && c != '\n')
                    TextByte(static_cast<unsigned char>(c));
            }
        }
        EndParagraph(true);
    }

  private:
    GroupState& Top() { return stack_.back(); }

    // Any pending \* flag and fallback count end at a group boundary. Past kMaxDepth, hidden_
    // counts the groups instead of pushing them, and everything inside them is read but ignored.
    void OpenGroup() {
        ignorableNext_ = false;
        fallbackLeft_ = 0;
        if (hidden_ > 0 || stack_.size() >= kMaxDepth) {
            ++hidden_;
            return;
        }
        stack_.push_back(Top());
    }

    // Hidden groups are closed first by counting down, so the stack only pops once the hidden
    // groups are all closed.
    void CloseGroup() {
        ignorableNext_ = false;
        fallbackLeft_ = 0;
        if (hidden_ > 0) {
            --hidden_;
            return;
        }
        if (stack_.size() == 1)
            return; // a stray closing brace
        // Copied before the pop, which would otherwise leave the reference to the removed state
        // dangling.
        const GroupState closed = stack_.back();
        stack_.pop_back();
        // Closing the font table commits its last entry even if no ';' ended it.
        if (closed.destination == Destination::FontTable)
            CommitFont();
        // A \pn group hands its list kind to the enclosing group's paragraph at level 0; a \pn
        // nested in another \pn hands nothing down, so only the outermost one sets the paragraph.
        if (closed.destination == Destination::ParaNumbering &&
            Top().destination != Destination::ParaNumbering) {
            Top().para.list = numberingKind_;
            Top().para.listLevel = 0;
        }
    }

    void ReadControl() {
        ++pos_; // the backslash
        // A backslash at the very end of the input is dropped.
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (IsLetter(c)) {
            ReadWord();
            return;
        }
        ++pos_;
        if (hidden_ > 0)
            return;
        switch (c) {
        case '\'': {
            // \'e9 gives 14 * 16 + 9 = 233, read as a code page 1252 byte. With a missing or
            // invalid digit the escape is dropped and the following characters are read as text.
            if (pos_ + 1 < in_.size()) {
                const int high = HexValue(in_[pos_]);
                const int low = HexValue(in_[pos_ + 1]);
                if (high >= 0 && low >= 0) {
                    pos_ += 2;
                    TextByte(static_cast<unsigned char>(high * 16 + low));
                    return;
                }
            }
            return;
        }
        // An escaped backslash or brace is literal text.
        case '\\':
        case '{':
        case '}':
            TextByte(static_cast<unsigned char>(c));
            return;
        // \~ is a non-breaking space and \_ a non-breaking hyphen.
        case '~':
            TextChar(QChar(0x00A0));
            return;
        case '_':
            TextChar(QChar(0x2011));
            return;
        // Marks the next control word as an optional destination: if that word is unknown, its
        // whole group is skipped.
        case '*':
            ignorableNext_ = true;
            return;
        // A backslash before a line break ends a paragraph like \par, but only in text and only if
        // it is not a fallback character.
        case '\r':
        case '\n':
            if (!ConsumeFallback() && Top().destination == Destination::Text)
                EndParagraph(false);
            return;
        default:
            ConsumeFallback(); // \- (optional hyphen), \| and the like show nothing
            return;
        }
    }

    // A word's name is its letters and is cut to kMaxWordLength; longer names then match no entry.
    // An optional '-' counts only when a digit follows. Digits accumulate clamped at 0x7FFFFFFF,
    // so \fs99999999999 gives 2147483647, which FontSize then clamps to 400. One space after the
    // word is its delimiter and is consumed. Inside hidden groups the word is still read so the
    // position stays right, but has no effect.
    void ReadWord() {
        const qsizetype start = pos_;
        while (pos_ < in_.size() && IsLetter(in_[pos_]))
            ++pos_;
        const QByteArrayView name =
            in_.sliced(start, std::min<qsizetype>(pos_ - start, kMaxWordLength));
        bool hasParam = false;
        std::int64_t param = 0;
        bool negative = false;
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        } else if (pos_ + 1 == in_.size() && in_[pos_] == '-') {
            // A text cut inside a negative number: the sign is no text.
            ++pos_;
        }
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            hasParam = true;
            param = std::min<std::int64_t>(param * 10 + (in_[pos_] - '0'), 0x7FFFFFFF);
            ++pos_;
        }
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        if (hidden_ > 0)
            return;
        const int value = static_cast<int>(negative ? -param : param);
        ControlWord(name, hasParam, value);
    }

    void ControlWord(QByteArrayView name, bool hasParam, int param) {
        const bool ignorable = ignorableNext_;
        ignorableNext_ = false;
        const auto& table = WordTable();
        const auto found = table.constFind(name);
        if (found == table.constEnd()) {
            if (ignorable)
                Top().destination = Destination::Skip;
            ConsumeFallback();
            return;
        }
        const WordEntry entry = found.value();
        if (entry.word == Word::Binary) {
            // Raw bytes follow; they are skipped whatever the destination.
            pos_ += std::min<qsizetype>(std::max(param, 0), in_.size() - pos_);
            return;
        }
        if (entry.word == Word::Unicode) {
            UnicodeChar(param);
            return;
        }
        if (ConsumeFallback())
            return;

        GroupState& state = Top();
        CharProps& chars = state.chars;
        ParaProps& para = state.para;
        // \b and \b1 turn a property on, \b0 turns it off.
        const bool on = !hasParam || param != 0;
        switch (entry.word) {
        case Word::FontTable:
            state.destination = Destination::FontTable;
            // Starts the font table with no pending entry.
            fontNumber_ = -1;
            fontName_.clear();
            return;
        case Word::ColorTable:
            state.destination = Destination::ColorTable;
            colors_.clear();
            // A second colour table replaces the first.
            red_ = green_ = blue_ = 0;
            colorGiven_ = false;
            return;
        case Word::SkippedDestination:
        case Word::FieldInstruction:
        case Word::ParaNumberingText:
            state.destination = Destination::Skip;
            return;
        case Word::ListText:
            state.destination = Destination::ListText;
            listTextNumeric_ = false;
            listTextSeen_ = false;
            return;
        case Word::ParaNumbering:
            state.destination = Destination::ParaNumbering;
            // Each \pn group starts as a bullet list until \pnlvlbody or \pndec says otherwise.
            numberingKind_ = ListKind::Bullet;
            return;
        default:
            break;
        }

        if (state.destination == Destination::Skip)
            return;
        if (state.destination == Destination::ColorTable) {
            // \red300 is stored as 255.
            const int component = std::clamp(param, 0, 255);
            if (entry.word == Word::Red || entry.word == Word::Green || entry.word == Word::Blue) {
                (entry.word == Word::Red     ? red_
                 : entry.word == Word::Green ? green_
                                             : blue_) = component;
                colorGiven_ = true;
            }
            return;
        }
        // In the font table a new \f commits the entry before it, which may have no ';', and
        // starts the next one.
        if (state.destination == Destination::FontTable) {
            if (entry.word == Word::Font) {
                CommitFont();
                fontNumber_ = param;
            }
            return;
        }
        if (state.destination == Destination::ParaNumbering) {
            if (entry.word == Word::NumberingBullet)
                numberingKind_ = ListKind::Bullet;
            else if (entry.word == Word::NumberingDecimal)
                numberingKind_ = ListKind::Decimal;
            return;
        }
        if (state.destination == Destination::ListText)
            return;

        switch (entry.word) {
        case Word::DefaultFont:
            // \deff also gives the current group that font if it has none yet.
            defaultFont_ = param;
            if (chars.font < 0)
                chars.font = param;
            break;
        case Word::UnicodeSkip:
            state.unicodeSkip = std::clamp(param, 0, 8);
            break;
        case Word::Par:
            EndParagraph(false);
            break;
        case Word::Pard:
            para = ParaProps{};
            break;
        case Word::Line:
            TextChar(QChar(QChar::LineSeparator));
            break;
        case Word::Tab:
        case Word::Cell:
            TextChar(QChar('\t'));
            break;
        case Word::AlignLeft:
            para.alignment = Qt::AlignLeft;
            break;
        case Word::AlignCenter:
            para.alignment = Qt::AlignHCenter;
            break;
        case Word::AlignRight:
            para.alignment = Qt::AlignRight;
            break;
        case Word::AlignJustify:
            para.alignment = Qt::AlignJustify;
            break;
        case Word::LeftIndent:
            para.leftTwips = ClampTwips(param);
            break;
        case Word::RightIndent:
            para.rightTwips = ClampTwips(param);
            break;
        case Word::FirstIndent:
            para.firstTwips = ClampTwips(param);
            break;
        case Word::SpaceBefore:
            para.beforeTwips = std::clamp(param, 0, kMaxTwips);
            break;
        case Word::SpaceAfter:
            para.afterTwips = std::clamp(param, 0, kMaxTwips);
            break;
        case Word::ListOverride:
            // The list kind comes from the most recent \listtext group: a first visible character
            // that is a digit means a decimal list, anything else a bullet list.
            para.list = listTextNumeric_ ? ListKind::Decimal : ListKind::Bullet;
            break;
        case Word::ListLevel:
            para.listLevel = std::clamp(param, 0, 8);
            break;
        case Word::Plain:
            // \plain resets character properties but keeps the document's default font.
            chars = CharProps{};
            chars.font = defaultFont_;
            break;
        case Word::Bold:
            chars.bold = on;
            break;
        case Word::Italic:
            chars.italic = on;
            break;
        case Word::Underline:
            chars.underline = on;
            break;
        case Word::UnderlineNone:
            chars.underline = false;
            break;
        case Word::Strike:
            chars.strike = on;
            break;
        case Word::Super:
            chars.vertical = on ? 1 : 0;
            break;
        case Word::Sub:
            chars.vertical = on ? -1 : 0;
            break;
        case Word::NoSuperSub:
            chars.vertical = 0;
            break;
        case Word::FontSize:
            // \fs alone means 24 half-points, 12 points; \fs21 gives 10.5 points.
            chars.halfPoints = hasParam ? std::clamp(param, 2, 400) : 24;
            break;
        case Word::Color:
            // A negative index becomes 0, the default colour.
            chars.color = std::max(param, 0);
            break;
        case Word::Highlight:
            chars.highlight = std::max(param, 0);
            break;
        case Word::Font:
            chars.font = param;
            break;
        case Word::Character:
            TextChar(QChar(entry.character));
            break;
        default:
            break;
        }
    }

    // After \uN the next \ucN characters are the fallback for readers without Unicode.
    // Returns true when the token was such a fallback character and so shows nothing.
    bool ConsumeFallback() {
        if (fallbackLeft_ == 0)
            return false;
        --fallbackLeft_;
        return true;
    }

    void UnicodeChar(int param) {
        if (ConsumeFallback())
            return;
        const int code = param < 0 ? param + 65536 : param;
        TextChar(QChar(static_cast<char16_t>(std::clamp(code, 0, 0xFFFF))));
        fallbackLeft_ = Top().unicodeSkip;
    }

    void TextByte(unsigned char byte) {
        if (hidden_ > 0 || ConsumeFallback())
            return;
        // Text between \* and a word means the \* applied to nothing, so the flag ends here.
        ignorableNext_ = false;
        GroupState& state = Top();
        switch (state.destination) {
        case Destination::Text:
            TextChar(FromCp1252(byte));
            return;
        case Destination::FontTable:
            // ';' ends a font entry; other bytes build its name.
            if (byte == ';')
                CommitFont();
            else if (fontName_.size() < kMaxFontNameLength)
                fontName_.append(FromCp1252(byte));
            return;
        case Destination::ColorTable:
            if (byte == ';') {
                // An entry with no components is an invalid QColor and so means the default
                // colour. Example: {\colortbl;\red255\green0\blue0;} gives entry 0 empty and entry
                // 1 red, so \cf1 draws red.
                if (static_cast<int>(colors_.size()) < kMaxTableEntries)
                    colors_.push_back(colorGiven_ ? QColor(red_, green_, blue_) : QColor());
                red_ = green_ = blue_ = 0;
                colorGiven_ = false;
            }
            return;
        case Destination::ListText:
            // Only the first visible character of the list text decides whether the list is
            // numbered.
            if (!listTextSeen_ && byte > ' ') {
                listTextSeen_ = true;
                listTextNumeric_ = IsDigit(static_cast<char>(byte));
            }
            return;
        case Destination::Skip:
        case Destination::ParaNumbering:
            return;
        }
    }

    void TextChar(QChar c) {
        if (Top().destination != Destination::Text)
            return;
        // Control characters other than the tab never reach the document.
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            return;
        writer_.Append(c, CharFormat());
    }

    // An entry is kept only with a font number and a non-empty trimmed name; either way the
    // pending entry is reset.
    void CommitFont() {
        const QString name = fontName_.trimmed();
        if (fontNumber_ >= 0 && !name.isEmpty() && fonts_.size() < kMaxTableEntries)
            fonts_.insert(fontNumber_, name);
        fontNumber_ = -1;
        fontName_.clear();
    }

    // Rebuilt only when the top group's properties differ from those of the last build. The
    // returned reference stays valid until the next rebuild; DocumentWriter copies it into its run
    // format.
    const QTextCharFormat& CharFormat() {
        const CharProps& chars = Top().chars;
        if (formatValid_ && chars == formatProps_)
            return format_;
        QTextCharFormat format;
        format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(chars.italic);
        format.setFontUnderline(chars.underline);
        format.setFontStrikeOut(chars.strike);
        if (chars.vertical != 0)
            format.setVerticalAlignment(chars.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                           : QTextCharFormat::AlignSubScript);
        if (chars.halfPoints > 0)
            format.setFontPointSize(chars.halfPoints / 2.0);
        // A font number of -1 or one missing from the table leaves the family unset, so the
        // document's own font is used.
        if (const auto font = fonts_.constFind(chars.font); font != fonts_.constEnd())
            format.setFontFamilies(QStringList{font.value()});
        // Index 0 and invalid entries leave the colour unset.
        if (chars.color > 0 && chars.color < static_cast<int>(colors_.size()) &&
            colors_[chars.color].isValid())
            format.setForeground(colors_[chars.color]);
        if (chars.highlight > 0 && chars.highlight < static_cast<int>(colors_.size()) &&
            colors_[chars.highlight].isValid())
            format.setBackground(colors_[chars.highlight]);
        format_ = format;
        formatProps_ = chars;
        formatValid_ = true;
        return format_;
    }

    void EndParagraph(bool last) {
        const ParaProps& para = Top().para;
        QTextBlockFormat block;
        block.setAlignment(para.alignment);
        // Left and right margins are never negative; only the first-line indent may be.
        block.setRightMargin(TwipsToPixels(std::max(para.rightTwips, 0)));
        block.setTopMargin(TwipsToPixels(para.beforeTwips));
        block.setBottomMargin(TwipsToPixels(para.afterTwips));
        if (para.list == ListKind::None) {
            block.setLeftMargin(TwipsToPixels(std::max(para.leftTwips, 0)));
            block.setTextIndent(TwipsToPixels(para.firstTwips));
        } else {
            // The list's own indent makes room for the bullet; only indent beyond it is kept.
            const int extra = para.leftTwips - kTwipsPerIndentLevel * (para.listLevel + 1);
            block.setLeftMargin(TwipsToPixels(std::max(extra, 0)));
        }
        // The current character format also becomes the character format of the next, still empty
        // paragraph.
        writer_.EndParagraph(block, para.list, para.listLevel, CharFormat(), last);
    }

    // A view of the caller's bytes; ReadRtf keeps them alive for the whole run.
    QByteArrayView in_;
    qsizetype pos_ = 0;
    DocumentWriter writer_;
    std::vector<GroupState> stack_;
    int hidden_ = 0; // groups opened beyond kMaxDepth and not yet closed
    // Set by \* and cleared by the next control word, text byte or group boundary.
    bool ignorableNext_ = false;
    int fallbackLeft_ = 0;

    // Set by \deff; \plain restores it.
    int defaultFont_ = -1;
    QHash<int, QString> fonts_;
    int fontNumber_ = -1;
    QString fontName_;

    // Indexed by the numbers of \cf and \highlight / \cb.
    std::vector<QColor> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorGiven_ = false;

    // Filled while a \pn group is open and handed to its parent when it closes.
    ListKind numberingKind_ = ListKind::Bullet;
    bool listTextNumeric_ = false;
    bool listTextSeen_ = false;

    // Cache for CharFormat: the format last built and the properties it was built from.
    QTextCharFormat format_;
    CharProps formatProps_;
    bool formatValid_ = false;
};

} // namespace

// Undo recording is off while the document is cleared and filled, so neither becomes an undo step;
// the caller's setting is restored after.
void ReadRtf(QByteArrayView rtf, QTextDocument& document) {
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    RtfParser(rtf, document).Run();
    document.setUndoRedoEnabled(undo);
}

} // namespace zimora
