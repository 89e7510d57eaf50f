#pragma once

#include <QValidator>

namespace zimora {

// Holds a name box to `characters` Unicode characters (code points), as the Hall of Fame file
// counts them, where QLineEdit::setMaxLength counts UTF-16 units and so takes only half as many
// characters outside the basic plane, such as emoji. A longer text, typed or pasted, is cut
// after its last whole character that fits.
class NameLengthLimit : public QValidator {
  public:
    NameLengthLimit(int characters, QObject* parent);

    State validate(QString& input, int& position) const override;
    void fixup(QString& input) const override;

  private:
    int characters_;
};

} // namespace zimora
