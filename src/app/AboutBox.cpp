#include "app/AboutBox.h"

#include "app/AppResources.h"
#include "app/BuildSettings.h"
#include "app/Translations.h"
#include "audio/FluidSynthLibrary.h"
#include "platform/TranslatableText.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <jconfig.h>

#define ZIMORA_STRINGIFY(x) #x
#define ZIMORA_STRING(x) ZIMORA_STRINGIFY(x)

namespace zimora {

namespace {

// The panel's texts lie on its picture, which is art and the same in every palette: they keep
// dark colours of their own. Without the picture the panel is of its light orange.
const QColor kParchment(255, 204, 128);
const QColor kPanelText(0, 0, 0);

// The licence, and the versions of the toolkit and of the libraries the game draws and plays
// with. FluidSynth is opened here if the music has not opened it yet.
QString VersionsText() {
    const QString licence =
        build::kLicense[0] != '\0'
            ? Tr("Window", "Licence: %1").arg(QString::fromUtf8(build::kLicense))
            : Tr("Window", "Licence: not chosen yet");
    std::string error;
    const FluidSynthLibrary* fluid = OpenFluidSynthLibrary(error);
    const QString fluidVersion = fluid != nullptr ? QString::fromUtf8(fluid->fluid_version_str())
                                                  : Tr("Window", "not found");
    return licence + '\n' +
           Tr("Window", "Qt %1, FluidSynth %2, libjpeg-turbo %3")
               .arg(QString::fromLatin1(qVersion()), fluidVersion,
                    QStringLiteral(ZIMORA_STRING(LIBJPEG_TURBO_VERSION)));
}

// The panel `AboutPanel` with the picture stretched over it and the title drawn twice, a grey
// copy behind a red one, for a raised look.
class AboutPanel : public QFrame {
  public:
    AboutPanel(const QImage* background, QWidget* parent)
        : QFrame(parent), background_(background) {
        setObjectName("AboutPanel");
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(2);
        QPalette dark = palette();
        dark.setColor(QPalette::WindowText, kPanelText);
        setPalette(dark);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter painter(this);
            if (background_ != nullptr && !background_->isNull())
                painter.drawImage(contentsRect(), *background_);
            else
                painter.fillRect(contentsRect(), kParchment);
            painter.setFont(PixelFont("Courier New", 32, true, true));
            const int ascent = painter.fontMetrics().ascent();
            painter.setPen(QColor(128, 128, 128));
            painter.drawText(102, 17 + ascent, "ZIMORA 6.0");
            painter.setPen(QColor(255, 0, 0));
            painter.drawText(100, 15 + ascent, "ZIMORA 6.0");
        }
        QFrame::paintEvent(event);
    }

  private:
    const QImage* background_;
};

QLabel* Transparent(QLabel* label, QFont font) {
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

UrlLabel::UrlLabel(const QString& target, QWidget* parent)
    : QLabel(target, parent), target_(target) {
    setTextFormat(Qt::PlainText);
    QFont font = PixelFont("MS Sans Serif", 12);
    font.setUnderline(true);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    setPalette(palette);
    setCursor(Qt::PointingHandCursor);
    setToolTip(target);
}

void UrlLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Nothing is reported when no program takes the link.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QDesktopServices::openUrl(QUrl(target_));
}

AboutBox::AboutBox(const QImage* background, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("AboutBox");
    setWindowTitle(Tr("Window", "About Zimora "));
    setFont(PixelFont("MS Sans Serif", 11));
    setFixedSize(kWidth, kHeight);

    auto* panel = new AboutPanel(background, this);
    panel->setGeometry(16, 16, 393, 393);

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(22, 84, 18, 16);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(9);
    grid->setColumnStretch(1, 1);

    const QFont roleFont = PixelFont("MS Sans Serif", 12, true);
    const QFont textFont = PixelFont("MS Sans Serif", 12);
    const std::pair<const char*, const char*> credits[] = {
        {ZIMORA_TEXT("Window", "Created by"), build::kCreditCreated},
        {ZIMORA_TEXT("Window", "Music by"), build::kCreditMusic},
        {ZIMORA_TEXT("Window", "Girls by"), build::kCreditGirls},
        {ZIMORA_TEXT("Window", "Moral support"), build::kCreditSupport},
        {ZIMORA_TEXT("Window", "Inspiration :"), build::kCreditInspiration},
    };
    int row = 0;
    for (const auto& [role, text] : credits) {
        auto* roleLabel = Transparent(new QLabel(Tr("Window", role), panel), roleFont);
        roleLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
        grid->addWidget(roleLabel, row, 0);
        grid->addWidget(Transparent(new QLabel(QString::fromUtf8(text), panel), textFont), row, 1);
        ++row;
    }
    grid->setRowMinimumHeight(row++, 30);

    const char* targets[] = {build::kLinkWeb1, build::kLinkWeb2, build::kLinkMail1,
                             build::kLinkMail2, build::kLinkMail3};
    for (std::size_t i = 0; i < links_.size(); ++i) {
        links_[i] = new UrlLabel(QString::fromUtf8(targets[i]), panel);
        links_[i]->setObjectName(QStringLiteral("UrlLabel%1").arg(i + 1));
        grid->addWidget(links_[i], row++, 0, 1, 2, Qt::AlignHCenter);
    }
    grid->setRowStretch(row, 1);

    auto* versions = new QLabel(VersionsText(), this);
    versions->setObjectName("AboutVersions");
    versions->setTextFormat(Qt::PlainText);
    versions->setAlignment(Qt::AlignCenter);
    versions->setGeometry(16, 413, 393, 34);

    ok_ = new QPushButton(BuiltinIcon("button_return"), "OK", this);
    ok_->setObjectName("AboutOkButton");
    ok_->setFont(PixelFont("Arial", 13, true));
    ok_->setGeometry(176, 453, 75, 25);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - kWidth) / 2, area.top() + (area.height() - kHeight) / 2);
    }
}

} // namespace zimora
