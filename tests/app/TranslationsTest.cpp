/*
 * Checks the shipped translations in two ways. ReadTs parses each language's .ts source into
 * Message records, and Markers reduces a text to its placeholders and mnemonic marker. The first
 * test compares those markers between each source and its translation, then asks the built
 * QTranslator catalogue for every message at counts 1, 2 and 5. The second test keeps a German
 * Translations object alive and expects LocaleNumber to regroup a plain count while leaving a
 * percentage, times and a dash as they are.
 */
#include "app/Translations.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

namespace zimora {
namespace {

// One <message> of a .ts file, carrying the context name read before it. When numerus="yes" marks
// it as counted, translations holds one text per numerusform rather than one for the whole
// message.
struct Message {
    QString context;
    QString source;
    bool counted = false;
    QString type; // "unfinished", "vanished", "obsolete", or empty once translated
    QStringList translations;
};

// Reads the XML as a flat stream of start elements, not as a tree, and relies on the .ts order. A
// context's <name> comes before its messages, and <source> and <translation> follow their
// <message>, so each of them fills messages.back(). An unreadable file gives an empty list, which
// the caller's ASSERT_FALSE reports.
std::vector<Message> ReadTs(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // The new record takes the current context; its source, type and translations are
            // filled by the elements that follow it.
            messages.push_back({context, {}, xml.attributes().value("numerus") == u"yes", {}, {}});
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The type attribute is read first, because readElementText moves the reader past this
            // start element and its attributes.
            messages.back().type = xml.attributes().value("type").toString();
            // A plural message's <translation> only wraps numerusform children, which are
            // collected below, so its own text is not read here.
            if (!messages.back().counted)
                messages.back().translations.push_back(xml.readElementText());
        } else if (xml.name() == u"numerusform") {
            messages.back().translations.push_back(xml.readElementText());
        }
    }
    // A parse error ends the atEnd loop early. It is reported here with the file's path, so it
    // does not pass as a short but valid list.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The placeholders and the mnemonic marker of a text: what a translation must keep.
QStringList Markers(const QString& text) {
    QStringList markers;
    // Matches %0 to %9 and %n. Sorting lets a translation reorder its placeholders, while a lost
    // or doubled one still changes the list.
    static const QRegularExpression placeholder("%[0-9n]");
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        markers.push_back(match.captured());
    markers.sort();
    // An & that is not followed by another & counts as the mnemonic marker. It is added once after
    // the sorted placeholders, however many such & the text holds.
    if (text.contains(QRegularExpression("&(?!&)")))
        markers.push_back("&");
    return markers;
}

// Every message of each shipped language is translated, plural forms included, keeps the
// placeholders and the mnemonic of its source, and the built catalogue gives it.
TEST(Translations, EveryMessageOfEveryLanguageIsTranslated) {
    // Each shipped language is named both by its .ts file in the source tree and by its built
    // catalogue in the output tree.
    for (const char* language : {"fr", "de", "es"}) {
        const QString name = QStringLiteral("zimora_%1").arg(language);
        const std::vector<Message> messages =
            ReadTs(QStringLiteral(ZIMORA_SOURCE_DIR "/translations/%1.ts").arg(name));
        ASSERT_FALSE(messages.empty()) << language;
        QTranslator catalogue;
        // The .qm catalogue is loaded by base name from the build's output directory, so the
        // messages are also checked as the game will load them, not only as written in the .ts.
        ASSERT_TRUE(catalogue.load(name, ZIMORA_OUTPUT_DIR "/translations")) << language;
        for (const Message& m : messages) {
            const std::string where = std::string(language) + " " + m.context.toStdString() + ": " +
                                      m.source.toStdString();
            // A type left on the translation, such as unfinished, vanished or obsolete, means the
            // entry is not a finished translation.
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            ASSERT_FALSE(m.translations.isEmpty()) << where;
            for (const QString& translation : m.translations) {
                EXPECT_FALSE(translation.trimmed().isEmpty()) << where;
                EXPECT_EQ(Markers(translation), Markers(m.source)) << where;
            }
            const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8();
            // A counted message is asked for at each count so that every plural form the catalogue
            // picks for 1, 2 and 5 is non-empty; -1 asks for a message without a count.
            for (const int count : {1, 2, 5}) {
                const QString built =
                    catalogue.translate(context, source, nullptr, m.counted ? count : -1);
                EXPECT_FALSE(built.isEmpty()) << where;
            }
        }
    }
}

// Counts and rates read in the locale's digits and grouping; times and other texts stay.
TEST(Translations, CountsFollowTheLocaleWhereThePlayerReadsThem) {
    // German groups thousands with dots, so 1234567 is expected as 1.234.567. The percentage, the
    // times and the dash are not plain counts and must come back unchanged.
    const Translations german(QLocale("de_DE"), ZIMORA_OUTPUT_DIR "/translations");
    for (const auto& [value, shown] : {std::pair{"1234567", "1.234.567"},
                                       {"45 %", "45 %"},
                                       {"12:30", "12:30"},
                                       {"-", "-"},
                                       {"1:02:03", "1:02:03"}})
        EXPECT_EQ(LocaleNumber(value), QString::fromUtf8(shown)) << value;
}

} // namespace
} // namespace zimora
