#pragma once
// The preview window: the last built script scrolling upwards in its own text panel while the
// user goes on working in the main window. Borderless, dragged by its client area.

#include "platform/borderless_window.h"

#include <QStringList>

class CaptionStrip;
class QPushButton;
class ScrollingText;

class TPreviewForm : public BorderlessWindow {
    Q_OBJECT

public:
    explicit TPreviewForm(QWidget* parent = nullptr);

    // Replaces the lines shown by a copy of lines and shows the window (not modal).
    void FormCreate();
    void ShowPreview(const QStringList& lines);
    void xButtonClick();

    CaptionStrip* Label_Form;
    QPushButton* xButton;
    QPushButton* xmaxButton;
    ScrollingText* Panel_Preview;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
