/*
 * Runs the main window: it builds the frame, the menus and the views, and shows one view at a time
 * under a common header. View commands from menus, keys and toolbar meet in ShowViewCommand, which
 * sets the header, the panel and whether the device controls are on; for a device,
 * TabBar_DeviceSectionsClick then picks the section. Preview and save both work on ScriptLines,
 * built from ChosenDevice. The close button and Ctrl+Q only leave a request in CloseRequest; a
 * timer turns it into a close, and FormClose writes the register of saved files before the window
 * goes.
 */
#include "app/form1.h"

#include "app/about_box.h"
#include "app/files_register.h"
#include "app/menu_item_drawing.h"
#include "app/preview_form.h"
#include "app/program_main.h"
#include "app/saved_files_panel.h"
#include "calculators/calculator_list.h"
#include "devices/device_description.h"
#include "devices/device_list.h"
#include "devices/script_builder.h"
#include "platform/caption_strip.h"
#include "platform/desktop_services.h"
#include "platform/errors.h"
#include "platform/guard.h"
#include "platform/key_codes.h"
#include "platform/owner_drawn_menu.h"
#include "platform/section_tab_bar.h"
#include "platform/show_and_enable.h"
#include "platform/view_panel.h"
#include "resources/pictures.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// The section tab bar always has six tabs; a device fills them from its description.
constexpr int kSectionTabs = 6;

} // namespace

TForm1::TForm1() : BorderlessWindow(nullptr) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Veyo Tembrel Quvex"));
    setWindowIcon(ProgramIcon());
    setFixedSize(716, 618);
    // The order follows what each step uses: BuildPanels needs the tab bar from BuildFrame, the
    // saved-files view sits in Panel_Save from BuildPanels, the save sequence takes that view, the
    // calculators take the sequence, and the menus walk both devices and calculators.
    BuildFrame();
    BuildPanels();
    BuildSavedFilesView();
    Saving = std::make_unique<SaveSequence>(SaveDialog1, *SavedFiles);
    Calculators = MakeCalculators(this, Prefix, *Saving);
    BuildMenus();
    RunGuarded(this, [this] { FormCreate(); });
    // Installed on the application because key presses are delivered to the focused control or to
    // the preview window; a filter on this window's own events would miss them.
    qApp->installEventFilter(this);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Defined here, where DeviceDescription is a complete type: the unique_ptr elements of Devices
// need that to delete what they own.
TForm1::~TForm1() = default;

void TForm1::BuildFrame() {
    Label_Form = new CaptionStrip(QStringLiteral("Veyo Tembrel Quvex"), this);
    Label_Form->setObjectName(QStringLiteral("Label_Form"));
    Label_Form->setGeometry(8, 8, 699, 16);

    // The three caption buttons are 15 pixels wide and stand 16 apart (659, 675, 691). They are
    // made after the strip so that they lie on top of it.
    aButton = MakeCaptionButton(QStringLiteral("a"), QStringLiteral("About"), this);
    aButton->setObjectName(QStringLiteral("aButton"));
    aButton->setGeometry(659, 9, 15, 15);
    xminButton = MakeCaptionButton(QStringLiteral("_"), QStringLiteral("Minimize"), this);
    xminButton->setObjectName(QStringLiteral("xminButton"));
    xminButton->setGeometry(675, 9, 15, 15);
    xButton = MakeCaptionButton(QStringLiteral("x"), QStringLiteral("Close"), this);
    xButton->setObjectName(QStringLiteral("xButton"));
    xButton->setGeometry(691, 9, 15, 15);

    // A plain strip of buttons: a QToolBar would make its overflow button and load that
    // button's pictures at start, for a row that never overflows.
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(8, 26, 700, 29);
    int left = 4;
    // Sets widgets side by side with one pixel between them, so the order of the calls is the
    // order on the screen: the first button of width 92 goes to x 4, the next to 97, the third to
    // 190.
    auto place = [this, &left](QWidget* widget, int width) {
        widget->setFixedSize(width, 29);
        widget->move(left, 4);
        left += width + 1;
    };
    auto addButton = [this, &place](const char* name, const QString& hint, const QString& glyph) {
        auto* button = new QToolButton(ToolBar1);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(hint);
        button->setIcon(ToolGlyph(glyph));
        button->setIconSize(QSize(22, 22));
        button->setAutoRaise(true);
        // A click on the toolbar leaves the keyboard focus in the field being edited.
        button->setFocusPolicy(Qt::NoFocus);
        place(button, 92);
        return button;
    };
    ToolButton1 = addButton("ToolButton1", QStringLiteral("Configure Cisco Devices"),
                            QStringLiteral("configure"));
    ToolButton2 =
        addButton("ToolButton2", QStringLiteral("[Ctrl+Alt+V] - View Saved Configuration"),
                  QStringLiteral("saved"));
    ToolButton3 = addButton(
        "ToolButton3",
        QStringLiteral("Operations:  Binary to Decimal, Decimal to Binary, Subnetting, VLSM"),
        QStringLiteral("calculator"));
    // An empty widget, there only to leave a gap of 8 pixels before the close button.
    auto* separator = new QWidget(ToolBar1);
    separator->setObjectName(QStringLiteral("ToolButton4"));
    place(separator, 8);
    ToolButton5 = addButton("ToolButton5", QStringLiteral("[Ctrl+Q] - Close Application"),
                            QStringLiteral("close"));

    Image_Logo = new QLabel(this);
    Image_Logo->setObjectName(QStringLiteral("Image_Logo"));
    Image_Logo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image_Logo->setGeometry(8, 56, 700, 77);
    // The label measures 700 by 77; its frame takes one pixel on each side, which leaves 698 by 75
    // for the picture.
    Image_Logo->setPixmap(BannerPicture(QSize(698, 75)));
    Image_Logo->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* configsBorder = new QFrame(this);
    configsBorder->setObjectName(QStringLiteral("Border_Configs"));
    configsBorder->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    configsBorder->setGeometry(8, 136, 700, 472);
    configsBorder->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label_Header = new CaptionStrip(QString(), this);
    Label_Header->setObjectName(QStringLiteral("Label_Header"));
    QFont headerFont = Label_Header->font();
    headerFont.setPixelSize(19);
    Label_Header->setFont(headerFont);
    Label_Header->setAlignment(Qt::AlignCenter);
    Label_Header->setGeometry(16, 144, 684, 24);

    TabBar_DeviceSections = new SectionTabBar(this);
    TabBar_DeviceSections->setObjectName(QStringLiteral("TabBar_DeviceSections"));
    TabBar_DeviceSections->setGeometry(18, 565, 511, 25);
    for (int i = 0; i < kSectionTabs; ++i)
        TabBar_DeviceSections->addTab(QString());

    Button_Preview = new QPushButton(QStringLiteral("Preview"), this);
    Button_Preview->setObjectName(QStringLiteral("Button_Preview"));
    Button_Preview->setToolTip(QStringLiteral("[F8] - Preview Configuration"));
    Button_Preview->setGeometry(544, 574, 75, 22);
    Button_Save = new QPushButton(QStringLiteral("Save"), this);
    Button_Save->setObjectName(QStringLiteral("Button_Save"));
    Button_Save->setToolTip(QStringLiteral("[F9] - Save Configuration"));
    Button_Save->setGeometry(625, 574, 73, 22);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One tick a second is also the longest usual wait between a close request and the close.
    Timer1->setInterval(1000);
    Timer1->start();

    SaveDialog1.DefaultExt = QStringLiteral("txt");
    SaveDialog1.Filter = QStringLiteral("Text Files (*.txt);;All Files (*.*)");

    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        TrayIcon = new QSystemTrayIcon(ProgramIcon(), this);
        TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
        TrayIcon->setToolTip(QStringLiteral("Veyo NOSKA QTV by Veyo CORP."));
        connect(TrayIcon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    // Only a plain click counts; double clicks and context requests also arrive
                    // here and are ignored.
                    if (reason != QSystemTrayIcon::Trigger)
                        return;
                    if (isMinimized() || !isVisible()) {
                        showNormal();
                        raise();
                        activateWindow();
                    } else {
                        // Goes through the button's handler so that the preview is minimised along
                        // with this window.
                        xminButtonClick();
                    }
                });
        TrayIcon->show();
    }

    // ToolButton1 and ToolButton3 have no click handler here: BuildMenus gives them menus that
    // open on the press.
    connect(xButton, &QPushButton::clicked, this, Guard(this, &TForm1::xButtonClick));
    connect(xminButton, &QPushButton::clicked, this, Guard(this, &TForm1::xminButtonClick));
    connect(aButton, &QPushButton::clicked, this, Guard(this, &TForm1::aButtonClick));
    connect(ToolButton2, &QToolButton::clicked, this, Guard(this, &TForm1::ToolButton2Click));
    connect(ToolButton5, &QToolButton::clicked, this, Guard(this, &TForm1::ToolButton5Click));
    connect(Timer1, &QTimer::timeout, this, Guard(this, &TForm1::Timer1Timer));
    connect(TabBar_DeviceSections, &SectionTabBar::Clicked, this,
            Guard(this, &TForm1::TabBar_DeviceSectionsClick));
    connect(Button_Preview, &QPushButton::clicked, this, Guard(this, &TForm1::Button_PreviewClick));
    connect(Button_Save, &QPushButton::clicked, this, Guard(this, &TForm1::Button_SaveClick));
}

QWidget* TForm1::NewPanel(const char* name) {
    return NewViewPanel(this, name);
}

void TForm1::BuildPanels() {
    // The list must not be empty: its front is used just below and again in FormCreate without a
    // check.
    Devices = MakeDevices(this, Prefix);
    // The first device's tabs until a device is chosen.
    SetDeviceTabs(Devices.front()->Word);
    Panel_Save = NewPanel("Panel_Save");
}

// Makes the panels still missing, for all calculators at once, when a calculator is first shown.
// Later calls find them set and change nothing. A new panel is switched off at once, and
// ShowOnlyPanel then switches on the one that is wanted.
void TForm1::EnsureCalculators() {
    for (CalculatorDescription& calculator : Calculators) {
        if (calculator.panel)
            continue;
        calculator.panel = calculator.makePanel();
        ShowAndEnable(calculator.panel, false);
    }
}

void TForm1::BuildMenus() {
    // Adds one item to either menu. The drawing function keeps its own copy of the drawn text
    // because it runs whenever the menu is painted, long after this method has returned.
    auto addItem = [this](OwnerDrawnMenu* menu, const QString& name, const QString& caption,
                          const QString& drawnText, std::function<void()> handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, GuardFn(this, std::move(handler)));
        // Every highlighted item shows the picture of the binary/decimal item.
        menu->SetDrawItem(
            action, [drawnText](QPainter& canvas, const QRect& rect, bool highlighted) {
                DrawMenuItem(canvas, rect, highlighted, drawnText, CalculatorMenuPicture());
            });
        return action;
    };
    // The keys named in the drawn texts are the main window's (FormKeyDown); the actions
    // carry no shortcuts, so no key runs a command twice.
    PM_Configure = new OwnerDrawnMenu(this);
    PM_Configure->setObjectName(QStringLiteral("PM_Configure"));
    QStringList drawnTexts;
    for (const std::unique_ptr<DeviceDescription>& device : Devices) {
        // The handler may keep this bare pointer: the description is a heap object of its own and
        // stays in place for as long as Devices holds it.
        DeviceDescription* d = device.get();
        addItem(PM_Configure, d->View.itemName, d->View.caption, d->View.drawnText,
                [this, d] { ShowDeviceView(*d); });
        drawnTexts << d->View.drawnText;
    }

    PM_Calculator = new OwnerDrawnMenu(this);
    PM_Calculator->setObjectName(QStringLiteral("PM_Calculator"));
    for (CalculatorDescription& calculator : Calculators) {
        // This points at an element inside Calculators, so the list must keep its elements in
        // place once the menus are built; adding or removing entries later could leave the
        // handlers with a dangling pointer.
        CalculatorDescription* c = &calculator;
        QAction* action = addItem(PM_Calculator, c->itemName, c->caption, c->drawnText,
                                  [this, c] { ShowCalculatorView(*c); });
        if (c->itemPicture)
            action->setIcon(QIcon(CalculatorMenuPicture()));
        // Only the menu item goes; the calculator stays in the list, where FindCalculator and its
        // key still reach it.
        if (!c->visible)
            ShowAndEnable(action, false);
        drawnTexts << c->drawnText;
    }

    for (OwnerDrawnMenu* menu : {PM_Configure, PM_Calculator}) {
        // The strip before a highlighted item's text shows the menu's own background.
        QPalette palette = menu->palette();
        palette.setColor(QPalette::Window, WindowColours::Background());
        menu->setPalette(palette);
        // The texts of both menus are measured for each of them, so both get the same minimum
        // width. If the widest text needs 180 pixels in one menu and 150 in the other, both use
        // 180. The copy is taken here, after the list is complete.
        menu->SetMinimumItemWidth([drawnTexts](const QFontMetrics& metrics) {
            int width = 0;
            for (const QString& text : drawnTexts)
                width = qMax(width, MenuItemWidth(metrics, text));
            return width;
        });
    }

    ToolButton1->setMenu(PM_Configure);
    ToolButton1->setPopupMode(QToolButton::InstantPopup);
    ToolButton3->setMenu(PM_Calculator);
    ToolButton3->setPopupMode(QToolButton::InstantPopup);
}

void TForm1::BuildSavedFilesView() {
    SavedFiles = new SavedFilesPanel(Panel_Save);
    SavedFiles->setGeometry(Panel_Save->rect());
}

void TForm1::FormCreate() {
    AppDir = ProgramFolder();
    // Timer1Timer acts on "close" alone, so this text lets the ticks pass.
    CloseRequest = QStringLiteral("startup");
    Label_Form->setFixedHeight(17);
    // A register that cannot be read is reported, and the window still comes up whole.
    RunGuarded(this, [this] { LoadFilesRegister(); });
    Saving->Folder = SaveFolder();
    // Flag and widgets have to agree from the start, since SetDeviceMode touches the widgets only
    // when the flag differs from the mode asked for.
    DeviceButtonsShown = true;
    ShowDeviceButtons(true);
    // The first device is made and shown now; the others, and the calculators, when first
    // shown (each then takes its start state).
    ShowDeviceView(*Devices.front());
}

void TForm1::SetHeaderCaption(const QString& text) {
    Label_Header->setText(text);
}

void TForm1::ShowMessageBox(const QString& text) {
    Desktop().ShowWarning(this, text);
}

void TForm1::ShowDeviceButtons(bool show) {
    ShowAndEnable({TabBar_DeviceSections, Button_Preview, Button_Save}, show);
}

// Switches the tab bar and the two buttons only on a change of mode, so going from one device to
// another leaves them alone. DeviceMode is also what lets Ctrl+Tab step through the sections.
void TForm1::SetDeviceMode(bool active) {
    if (active && !DeviceButtonsShown) {
        DeviceButtonsShown = true;
        ShowDeviceButtons(true);
    } else if (!active && DeviceButtonsShown) {
        DeviceButtonsShown = false;
        ShowDeviceButtons(false);
    }
    DeviceMode = active;
}

QString TForm1::AppFolderPath() const {
    return AppDir + QLatin1Char('/');
}

QString TForm1::FilesRegisterPath() const {
    return RegisterFolder() + QLatin1Char('/') + FilesRegisterFileName();
}

// Notes the failure and passes the error on for the caller to report. The flag must outlast that
// report: FormClose reads it before it writes over a register whose rows were not loaded.
void TForm1::LoadFilesRegister() {
    try {
        SavedFiles->LoadFilesRegister(FilesRegisterPath());
    } catch (const FileError&) {
        FilesRegisterUnread = true;
        throw;
    }
}

void TForm1::SaveFilesRegister() {
    SavedFiles->SaveFilesRegister(FilesRegisterPath());
}

int TForm1::SavedFilesCount() const {
    return SavedFiles->SavedFilesCount();
}

void TForm1::xButtonClick() {
    // Closing is left to the next tick of Timer1, so this handler returns before any question is
    // asked.
    CloseRequest = QStringLiteral("close");
}

// The whole program is minimised: the preview goes down with the main window and comes back
// when the main window is restored.
void TForm1::xminButtonClick() {
    // Remembers whether this call is what minimises the preview; one the user had minimised before
    // stays down when the main window returns.
    previewMinimized_ = PreviewForm && PreviewForm->isVisible() && !PreviewForm->isMinimized();
    if (previewMinimized_)
        PreviewForm->showMinimized();
    showMinimized();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && previewMinimized_) {
        // Cleared first, so that later changes of the window's state do not bring the preview up
        // again.
        previewMinimized_ = false;
        // A minimised window still counts as visible, so this leaves out only a preview that was
        // closed in the meantime.
        if (PreviewForm && PreviewForm->isVisible())
            PreviewForm->showNormal();
    }
    BorderlessWindow::changeEvent(event);
}

void TForm1::aButtonClick() {
    if (AboutBox)
        AboutBox->exec();
}

void TForm1::Timer1Timer() {
    if (CloseRequest != QLatin1String("close"))
        return;
    // Emptied before the close: a tick while the close asks its question finds no request,
    // and a close the user called off leaves none behind, so a later request tries again.
    CloseRequest.clear();
    close();
}

void TForm1::ToolButton5Click() {
    xButtonClick();
}

// Writes the register and tells whether the window may close. No to the first question returns
// true: the window closes and the unread register stays as it is. After a failed save the answer
// itself is the result, so only No there keeps the window open.
bool TForm1::FormClose() {
    // Replacing a register that could not be read would lose the rows it holds.
    if (FilesRegisterUnread &&
        !Desktop().AskYesNo(
            this, QStringLiteral("Saved Files"),
            QStringLiteral("The list of saved files \"%1\" could not be read when the program "
                           "started. Replace it with the files saved since then?\n\nChoose No "
                           "to leave it as it is.")
                .arg(QDir::toNativeSeparators(FilesRegisterPath()))))
        return true;
    try {
        SaveFilesRegister();
        return true;
    } catch (const FileError& error) {
        return Desktop().AskYesNo(
            this, QStringLiteral("Saved Files"),
            error.message() +
                QStringLiteral("\n\nClose without saving the list of saved files? The files "
                               "saved since the program started will be missing from it next "
                               "time.\n\nChoose No to keep the window open."));
    }
}

// A close from the window manager comes straight here without a CloseRequest, which is why the
// register is saved at this point and not in the button's handler. Closed is emitted only when the
// close goes through.
void TForm1::closeEvent(QCloseEvent* event) {
    if (!FormClose()) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT Closed();
}

// Collects the panels anew on every call, because calculators get theirs only when first needed;
// those without one are left out.
QList<QWidget*> TForm1::ViewPanels() const {
    QList<QWidget*> panels;
    for (const std::unique_ptr<DeviceDescription>& device : Devices)
        panels << device->Panels();
    panels << Panel_Save;
    for (const CalculatorDescription& calculator : Calculators)
        if (calculator.panel)
            panels << calculator.panel;
    return panels;
}

DeviceDescription* TForm1::FindDevice(const QString& word) const {
    for (const std::unique_ptr<DeviceDescription>& device : Devices)
        if (device->Word == word)
            return device.get();
    return nullptr;
}

CalculatorDescription* TForm1::FindCalculator(const QString& itemName) {
    for (CalculatorDescription& calculator : Calculators)
        if (calculator.itemName == itemName)
            return &calculator;
    return nullptr;
}

QList<QWidget*> TForm1::SectionPanels(const QString& device) const {
    DeviceDescription* d = FindDevice(device);
    if (!d)
        return {};
    // Makes the sections not yet shown as well, so the caller gets the full set and not just those
    // visited so far.
    d->EnsureEverySection();
    return d->Panels();
}

// Switches off every other view. The wanted panel must exist before the call, since the list is
// read here; a null panel would match none and leave the whole area empty.
void TForm1::ShowOnlyPanel(QWidget* panel) {
    for (QWidget* p : ViewPanels())
        ShowAndEnable(p, p == panel);
}

void TForm1::ShowViewCommand(const QString& header, QWidget* panel, bool deviceMode) {
    SetHeaderCaption(header);
    ShowOnlyPanel(panel);
    SetDeviceMode(deviceMode);
}

// Works in two steps: the first section's panel replaces the former view, then the section this
// device last showed is selected. With device.Section at 2 the user returns to the third tab.
// ChosenDevice and the tabs must be set before the final call, which reads both.
void TForm1::ShowDeviceView(DeviceDescription& device) {
    ShowViewCommand(device.View.header, device.SectionPanel(0), true);
    CurrentDevice = device.Word;
    ChosenDevice = &device;
    SetDeviceTabs(device);
    TabBar_DeviceSections->SelectTab(device.Section);
    TabBar_DeviceSectionsClick();
}

void TForm1::ShowCalculatorView(CalculatorDescription& calculator) {
    // Has to come before calculator.panel is read below, which is null until the panels are made.
    EnsureCalculators();
    ShowViewCommand(calculator.header, calculator.panel, false);
}

void TForm1::ShowCalculatorView(const QString& itemName) {
    if (CalculatorDescription* calculator = FindCalculator(itemName))
        ShowCalculatorView(*calculator);
}

// This and the next three methods find their calculator by the object name of its menu item; a
// name that is not in the list does nothing.
void TForm1::N2101021Click() {
    ShowCalculatorView(QStringLiteral("N2101021"));
}

void TForm1::ANDIPSM1Click() {
    ShowCalculatorView(QStringLiteral("ANDIPSM1"));
}

void TForm1::SUBNETting1Click() {
    ShowCalculatorView(QStringLiteral("SUBNETting1"));
}

void TForm1::VLSM1Click() {
    ShowCalculatorView(QStringLiteral("VLSM1"));
}

void TForm1::ToolButton2Click() {
    // The device controls go, but ChosenDevice stays, so preview and save still work on the device
    // chosen last.
    ShowViewCommand(QStringLiteral("View saved files"), Panel_Save, false);
}

void TForm1::SetDeviceTabs(const QString& device) {
    if (const DeviceDescription* d = FindDevice(device))
        SetDeviceTabs(*d);
}

void TForm1::SetDeviceTabs(const DeviceDescription& device) {
    for (int i = 0; i < kSectionTabs; ++i) {
        // value() gives an empty section past the end of the list: a device with four sections
        // leaves the last two tabs without text or hint.
        const DeviceSection section = device.Sections.value(i);
        // At most one tab is disabled; a DisabledTab outside 0 to 5 disables none.
        TabBar_DeviceSections->setTabEnabled(i, i != device.DisabledTab);
        TabBar_DeviceSections->setTabText(i, section.caption);
        TabBar_DeviceSections->setTabToolTip(i, section.hint);
    }
}

void TForm1::TabBar_DeviceSectionsClick() {
    const int tab = TabBar_DeviceSections->currentIndex();
    DeviceDescription* device = ChosenDevice;
    // Tested before anything is changed, so a tab without a panel leaves the header and the
    // remembered section as they were.
    if (!device || !device->SectionPanel(tab))
        return;
    const DeviceSection& section = device->Sections[tab];
    // Kept per device; ShowDeviceView and StepSection start from it.
    device->Section = tab;
    SetHeaderCaption(section.header);
    for (QWidget* p : device->Panels())
        ShowAndEnable(p, p == section.panel);
    // Runs at every selection of the tab, not just the first, and after the panel has been
    // switched on.
    if (section.setUp)
        section.setUp();
}

void TForm1::Button_PreviewClick() {
    ScriptLines = BuildScript(ChosenDevice);
    if (PreviewForm)
        PreviewForm->ShowPreview(ScriptLines);
}

void TForm1::Button_SaveClick() {
    // Builds the script again, so the lines saved come from the present input and not from an
    // earlier preview.
    Button_PreviewClick();
    if (PreviewForm)
        PreviewForm->xButtonClick();
    // The same title for every device; the dialog offers the name it last held.
    Saving->Save(this, QStringLiteral("Save Router Config..."), std::nullopt, ScriptLines);
}

// The window whose keys a press belongs to. The drop-down list of a combo box is a window of
// its own, but the key is the combo's, as it is while the list of a dropped-down combo is open;
// an open menu keeps its keys to itself.
static QWidget* KeyOwnerWindow(QWidget* target) {
    QWidget* window = target->window();
    while (window->windowType() == Qt::Popup && qobject_cast<QComboBox*>(window->parentWidget()))
        window = window->parentWidget()->window();
    return window;
}

// Key preview: a key press meant for this window reaches FormKeyDown once, before the focused
// control (the first delivery goes to the focus widget), and goes on to that control. The
// preview shows without taking the keyboard; where the window manager gives it the keyboard
// anyway, its keys are this window's too.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    QWidget* target = qobject_cast<QWidget*>(watched);
    if (!target)
        return false;
    QWidget* owner = KeyOwnerWindow(target);
    if ((owner != this && owner != PreviewForm) || !owner->isActiveWindow())
        return false;
    QWidget* focus = QApplication::focusWidget();
    // A key that a control does not accept is passed on to its parents, and each delivery comes
    // through this filter. Taking only the focus widget's, or the window's own when nothing has
    // the focus, keeps one F9 from saving several times.
    if (focus ? target != focus : target != owner)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    RunGuarded(this, [&] {
        FormKeyDown(KeyCode(*key, QGuiApplication::platformName()), key->modifiers(),
                    key->modifiers() & Qt::KeypadModifier);
    });
    return false;
}

// The first match wins, so the order of the tests counts. Ctrl+Alt with a device's key is tried
// before the calculators, whose test asks only for Ctrl and would hold with Alt down too.
void TForm1::FormKeyDown(int key, Qt::KeyboardModifiers shift, bool keypad) {
    const bool ctrl = shift & Qt::ControlModifier;
    const bool alt = shift & Qt::AltModifier;
    const bool withShift = shift & Qt::ShiftModifier;
    // Says only that the key is not on the keypad: Ctrl with a keypad number opens no calculator.
    const bool digit = !keypad;
    if (key == Qt::Key_Q && ctrl)
        return xButtonClick();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return EnterKeyDown();
    if (ctrl && alt)
        for (const std::unique_ptr<DeviceDescription>& device : Devices)
            if (key == device->View.key)
                return ShowDeviceView(*device);
    // A key of 0 means that the calculator has none, and such entries are passed over.
    if (ctrl && digit)
        for (CalculatorDescription& calculator : Calculators)
            if (calculator.key != 0 && key == calculator.key)
                return ShowCalculatorView(calculator);
    if (key == Qt::Key_V && ctrl && alt)
        return ToolButton2Click();
    // Preview and save are not tied to DeviceMode: from a calculator or the saved files they use
    // the device chosen last.
    if (key == Qt::Key_F8)
        return Button_PreviewClick();
    if (key == Qt::Key_F9)
        return Button_SaveClick();
    // Qt reports Ctrl+Shift+Tab as Backtab.
    if ((key == Qt::Key_Backtab || (key == Qt::Key_Tab && withShift)) && ctrl) {
        if (DeviceMode)
            StepSection(false);
        // Leaves here in any case: Tab with Shift and Ctrl would also meet the test below, and the
        // step forward would undo the step back.
        return;
    }
    if (key == Qt::Key_Tab && ctrl && DeviceMode)
        StepSection(true);
}

// Calls every calculator that has a panel and a handler, without checking which one is showing;
// the handler gets its panel to work with. Before the first calculator view no panel exists, and
// Enter does nothing here.
void TForm1::EnterKeyDown() {
    for (const CalculatorDescription& calculator : Calculators)
        if (calculator.panel && calculator.enterKey)
            calculator.enterKey(calculator.panel);
}

// Goes round the six tabs and passes over one. A step back is a step of 5 forward, which keeps the
// remainder from going negative: from 0 it gives 5, and if 5 is passed over, (5 + 5) % 6 = 4.
// Forward from 2 with 3 passed over gives 4. The start must not be negative.
int TForm1::NextSection(int passedOver, int start, bool forward) {
    const int step = forward ? 1 : kSectionTabs - 1;
    int target = (start + step) % kSectionTabs;
    if (target == passedOver)
        target = (target + step) % kSectionTabs;
    return target;
}

void TForm1::StepSection(bool forward) {
    DeviceDescription* device = ChosenDevice;
    if (!device)
        return;
    // Counts from the section the device remembers, not from the tab bar, and then runs the click
    // handler itself to show the panel.
    TabBar_DeviceSections->SelectTab(NextSection(device->DisabledTab, device->Section, forward));
    TabBar_DeviceSectionsClick();
}
