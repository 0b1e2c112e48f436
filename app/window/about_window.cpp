/*
 * The About dialog shows the program icon, the localized caption, the version, a home-page link
 * and a list of languages. Texts come from the language module through a Windows-1252 conversion
 * and are trimmed. Activating a language emits language_chosen with that language's number, the
 * copy button emits copy_requested, and OK closes the dialog with accept.
 */
#include "app/window/about_window.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/window/window_icons.h"
#include "dialogs/site_address.h"
#include "runtime/text_codec.h"

namespace app::window {

namespace {

using dialogs::LangKey;

QString text_of(const dialogs::LanguageModule& language, LangKey key) {
    return runtime::from_1252(language.GetLangText(key)).trimmed();
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent, const dialogs::LanguageModule& language,
                         const dialogs::HelpLinks& help)
    : QDialog(parent) {
    setObjectName(QStringLiteral("P1$WINDOW"));
    // The About button's text ends in "...", which is dropped for the title.
    setWindowTitle(text_of(language, LangKey::BtnAbout).remove(QStringLiteral("...")).trimmed());
    auto* layout = new QGridLayout(this);

    auto* icon = new QLabel(this);
    icon->setPixmap(program_icon().pixmap(64, 64));
    icon->setAccessibleName(QStringLiteral("ReDiZi"));
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);

    auto* name = new QLabel(text_of(language, LangKey::Caption), this);
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    name->setFont(big);
    layout->addWidget(name, 0, 1);
    layout->addWidget(new QLabel(text_of(language, LangKey::PromptVersion) + " " +
                                     QString::fromLatin1(dialogs::kVersionText.data(),
                                                         dialogs::kVersionText.size()),
                                 this),
                      1, 1);

    auto* link = new QLabel(this);
    const QString address =
        QString::fromLatin1(dialogs::kHomePageAddress.data(), dialogs::kHomePageAddress.size());
    // The address is HTML-escaped, so the link text shows it literally.
    link->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setAccessibleName(address);
    // Clicking the link asks `help` to open the help page rather than opening the address
    // directly.
    connect(link, &QLabel::linkActivated, this, [&help] { help.OpenHelpPage({}, {}, true); });
    layout->addWidget(link, 2, 1);

    layout->addWidget(new QLabel(text_of(language, LangKey::PromptLanguage), this), 3, 1);
    auto* languages = new QListWidget(this);
    languages->setAccessibleName(text_of(language, LangKey::PromptLanguage));
    for (const dialogs::LanguageEntry& entry : language.languages()) {
        auto* item = new QListWidgetItem(runtime::from_1252(entry.DisplayName), languages);
        // Each item keeps its language number, which is sent with language_chosen.
        item->setData(Qt::UserRole, entry.LanguageNumber);
        // The loaded language is shown selected.
        if (entry.LanguageNumber == language.loaded_language()) languages->setCurrentItem(item);
    }
    // The list grows to five rows plus 6 pixels at most.
    languages->setMaximumHeight(languages->sizeHintForRow(0) * 5 + 6);
    connect(languages, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        emit language_chosen(item->data(Qt::UserRole).toInt());
    });
    layout->addWidget(languages, 4, 1);

    auto* buttons = new QDialogButtonBox(this);
    // The button is created with a placeholder text that is then replaced by the localized text;
    // its object name stays "?BUTTONCOPY".
    auto* copy = buttons->addButton(QStringLiteral("?BUTTONCOPY"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("?BUTTONCOPY"));
    copy->setText(text_of(language, LangKey::ItemCopy) + QStringLiteral("..."));
    copy->setAccessibleName(copy->text());
    connect(copy, &QPushButton::clicked, this, &AboutWindow::copy_requested);
    auto* ok = buttons->addButton(text_of(language, LangKey::BtnOk), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    // Only the accept role is connected, so OK closes the dialog with accept.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 5, 0, 1, 2);
}

}  // namespace app::window
