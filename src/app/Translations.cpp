/*
 * Turns texts and numbers into what the player reads, and installs translators for the game's
 * lifetime. Tr and TranslatedText look texts up through QCoreApplication::translate, so they see
 * only the translators installed while a Translations object lives. TranslatedText translates a
 * core Message's pattern, retries a text holding one number as a %n plural, and translates each
 * argument before filling them in. LocaleNumber groups plain digits by the default locale, which
 * Translations sets and restores. TranslationLanguage loads by the same rule as Translations so
 * that both pick the same file.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zimora {

namespace {

// The program's translations are zimora_LANG.qm.
constexpr QLatin1StringView kProgramTranslation("zimora");
constexpr QLatin1StringView kLanguageSeparator("_");

bool LoadTranslation(QTranslator& translator, const QLocale& locale, QLatin1StringView name,
                     const QString& folder) {
    // Qt tries the locale's languages in order, e.g. zimora_fr_FR.qm, then zimora_fr.qm, and
    // finally zimora.qm.
    return translator.load(locale, name, kLanguageSeparator, folder);
}

} // namespace

QString Tr(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

namespace {

QString TranslatedPattern(const char* context, const std::string& source) {
    const QString translated = QCoreApplication::translate(context, source.c_str());
    if (translated != QString::fromStdString(source))
        return translated;
    // A text the core built with WithCount: its one number stands where the marked text has %n.
    const std::size_t first = source.find_first_of("0123456789");
    if (first == std::string::npos)
        return translated;
    const std::size_t end = source.find_first_not_of("0123456789", first);
    const std::size_t length = (end == std::string::npos ? source.size() : end) - first;
    // Nine digits keep stoi within int range, and a second number means the text is not a single
    // count, so it stays as first translated.
    if (length > 9 || source.find_first_of("0123456789", first + length) != std::string::npos)
        return translated;
    // Example: "3 tiles left" is looked up as "%n tiles left" with count 3.
    const std::string counted = source.substr(0, first) + "%n" + source.substr(first + length);
    const int count = std::stoi(source.substr(first, length));
    const QString plural = QCoreApplication::translate(context, counted.c_str(), nullptr, count);
    // When no plural form exists for the %n text, the plain lookup result is kept.
    return plural != QString::fromStdString(counted) ? plural : translated;
}

} // namespace

QString TranslatedText(const char* context, const Message& message) {
    // A message's own context wins over the caller's; the arguments below still use the caller's
    // context.
    const char* where = message.Context() != nullptr ? message.Context() : context;
    QString pattern;
    // Words are inserted as written, never looked up.
    if (message.IsWord())
        pattern = QString::fromStdString(message.Pattern());
    else if (message.IsCounted())
        pattern = QCoreApplication::translate(where, message.Pattern().c_str(), nullptr,
                                              static_cast<int>(message.Count()));
    else
        pattern = TranslatedPattern(where, message.Pattern());
    if (message.DropsMnemonic())
        pattern = QString::fromStdString(WithoutMnemonic(pattern.toStdString()));
    if (message.Arguments().empty())
        return pattern;
    std::vector<std::string> arguments;
    arguments.reserve(message.Arguments().size());
    for (const Message& argument : message.Arguments())
        arguments.push_back(TranslatedText(context, argument).toStdString());
    return QString::fromStdString(FillArguments(pattern.toStdString(), arguments));
}

QString LocaleNumber(std::string_view value) {
    constexpr std::string_view kRate = " %";
    const std::string_view digits =
        value.ends_with(kRate) ? value.substr(0, value.size() - kRate.size()) : value;
    const QString shown = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    // Eighteen digits always fit in a long long; anything else, such as "-" or a time, is shown
    // unchanged.
    if (digits.empty() || digits.size() > 18 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return shown;
    const QString number = QLocale().toString(std::stoll(std::string(digits)));
    // Example: "1234 %" becomes "1,234 %" in an English locale, the rate suffix put back after
    // grouping.
    return digits.size() == value.size()
               ? number
               : number + QString::fromUtf8(kRate.data(), static_cast<qsizetype>(kRate.size()));
}

Translations::Translations(const QLocale& locale, const QString& folder)
    : previousLocale_(std::make_unique<QLocale>()) {
    QLocale::setDefault(locale);
    // A translator is installed and kept only when its file loads; the vector owns it until the
    // destructor removes it.
    const auto install = [this, &locale](QLatin1StringView name, const QString& where) {
        auto translator = std::make_unique<QTranslator>();
        if (!LoadTranslation(*translator, locale, name, where))
            return false;
        QCoreApplication::installTranslator(translator.get());
        translators_.push_back(std::move(translator));
        return true;
    };
    install(QLatin1StringView("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Only the program's own file decides Translated(); a missing Qt file is ignored.
    translated_ = install(kProgramTranslation, folder);
}

// Translators are removed before the vector frees them, so Qt holds no freed pointers.
Translations::~Translations() {
    for (const std::unique_ptr<QTranslator>& translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
    QLocale::setDefault(*previousLocale_);
}

QString TranslationsFolder(const std::string& dataDir) {
    return QString::fromStdString(dataDir + "translations");
}

QString TranslationLanguage(const QLocale& locale, const QString& folder) {
    QTranslator translator;
    if (!LoadTranslation(translator, locale, kProgramTranslation, folder))
        return {};
    // Qt's last try is zimora.qm, which names no language.
    const QString name = QFileInfo(translator.filePath()).completeBaseName();
    const QString prefix = QString(kProgramTranslation) + kLanguageSeparator;
    // "zimora_fr" gives "fr"; the bare "zimora" fallback gives an empty string.
    return name.startsWith(prefix) ? name.sliced(prefix.size()) : QString();
}

} // namespace zimora
