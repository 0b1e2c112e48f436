// ApplySkin: paints a window in the current skin. The window gets the skin's
// wallpaper and text colour (the FontColor setting, when 1 or more, wins);
// with ShowTip off its tooltips stay hidden. Then each control by its kind:
// buttons, labels, check boxes, radio buttons and group boxes become
// transparent with the text colour; lists get the list colours; other kinds
// stay as they are (a sheet of tabs counts as a group). With `cursors`, an icon button is drawn
// flat, and flat buttons, check boxes and radio buttons without a cursor of their own get the hand
// cursor.
#pragma once

class QWidget;

namespace dialogs {

// `control` null: the window and all its controls; otherwise only that control.
void ApplySkin(QWidget& window, QWidget* control = nullptr, bool cursors = false);

}  // namespace dialogs
