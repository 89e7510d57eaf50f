#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zimora {

QString Tr(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

QString TranslatedText(const char* context, std::string_view text) {
    const std::string source(text);
    const QString translated = QCoreApplication::translate(context, source.c_str());
    if (translated != QString::fromStdString(source))
        return translated;
    // A text the core built with WithCount: its one number stands where the marked text has %n.
    const std::size_t first = source.find_first_of("0123456789");
    if (first == std::string::npos)
        return translated;
    const std::size_t end = source.find_first_not_of("0123456789", first);
    const std::size_t length = (end == std::string::npos ? source.size() : end) - first;
    if (length > 9 || source.find_first_of("0123456789", first + length) != std::string::npos)
        return translated;
    const std::string counted = source.substr(0, first) + "%n" + source.substr(first + length);
    const int count = std::stoi(source.substr(first, length));
    const QString plural = QCoreApplication::translate(context, counted.c_str(), nullptr, count);
    return plural != QString::fromStdString(counted) ? plural : translated;
}

Translations::Translations(const QLocale& locale, const QString& folder)
    : previousLocale_(std::make_unique<QLocale>()) {
    QLocale::setDefault(locale);
    const auto install = [this, &locale](const QString& name, const QString& where) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(locale, name, QStringLiteral("_"), where))
            return false;
        QCoreApplication::installTranslator(translator.get());
        translators_.push_back(std::move(translator));
        return true;
    };
    install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    translated_ = install(QStringLiteral("zimora"), folder);
}

Translations::~Translations() {
    for (const std::unique_ptr<QTranslator>& translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
    QLocale::setDefault(*previousLocale_);
}

} // namespace zimora
