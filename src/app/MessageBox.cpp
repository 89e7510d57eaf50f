#include "app/MessageBox.h"

#include "app/Translations.h"

namespace zimora {

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                 const QString& text) {
    QString shown = text.section('\n', 0, kMaxMessageLines - 2);
    if (shown.size() > kMaxMessageCharacters) {
        shown.truncate(kMaxMessageCharacters);
        if (const qsizetype blank = shown.lastIndexOf(' '); blank > kMaxMessageCharacters / 2)
            shown.truncate(blank);
    }
    const bool cut = shown.size() < text.size();
    QMessageBox box(icon, title,
                    cut ? shown + Tr("Message", "...\n(Show Details... gives the whole message.)")
                        : text,
                    QMessageBox::Ok, parent);
    if (cut)
        box.setDetailedText(text);
    box.exec();
}

} // namespace zimora
