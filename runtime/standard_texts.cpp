#include "runtime/standard_texts.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace runtime {
namespace {

// Answers Qt's own lookups of these texts, whatever language Qt itself has.
class StandardTextTranslator : public QTranslator {
  public:
    void set(const ButtonCaptions& buttons, const EditMenuTexts& edit_menu) {
        // The platform themes' names of the standard buttons.
        buttons_ = {{QStringLiteral("OK"), buttons.ok},
                    {QStringLiteral("&OK"), buttons.ok},
                    {QStringLiteral("&Yes"), buttons.yes},
                    {QStringLiteral("&No"), buttons.no},
                    {QStringLiteral("Cancel"), buttons.cancel},
                    {QStringLiteral("&Cancel"), buttons.cancel}};
        // The context menu of line and text edits.
        edit_menu_ = {{QStringLiteral("&Undo"), edit_menu.undo},
                      {QStringLiteral("Cu&t"), edit_menu.cut},
                      {QStringLiteral("&Copy"), edit_menu.copy},
                      {QStringLiteral("&Paste"), edit_menu.paste},
                      {QStringLiteral("Select All"), edit_menu.select_all}};
    }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        const QLatin1String where(context);
        const QHash<QString, QString>* texts = nullptr;
        if (where == QLatin1String("QPlatformTheme") || where == QLatin1String("QGnomeTheme"))
            texts = &buttons_;
        else if (where == QLatin1String("QLineEdit") ||
                 where == QLatin1String("QWidgetTextControl"))
            texts = &edit_menu_;
        if (texts == nullptr) return {};
        return texts->value(QString::fromLatin1(source));
    }

    bool isEmpty() const override { return false; }

  private:
    QHash<QString, QString> buttons_;
    QHash<QString, QString> edit_menu_;
};

}  // namespace

void set_standard_texts(const ButtonCaptions& buttons, const EditMenuTexts& edit_menu) {
    static StandardTextTranslator translator;
    translator.set(buttons, edit_menu);
    // Installing again tells every window that the language changed.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::installTranslator(&translator);
}

}  // namespace runtime
