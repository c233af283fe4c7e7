#include "app/form1.h"

#include "app/about_box.h"
#include "app/files_register.h"
#include "app/menu_item_drawing.h"
#include "app/preview_form.h"
#include "app/program_main.h"
#include "app/saved_files_panel.h"
#include "app/time_stamp.h"
#include "calculators/and_panel.h"
#include "calculators/calc_bin2dec_panel.h"
#include "calculators/subneting_panel.h"
#include "calculators/vlsm_panel.h"
#include "devices/checked_list.h"
#include "devices/hostname_controls.h"
#include "devices/opening_only_source.h"
#include "devices/router/ap_oth_panel.h"
#include "devices/router/router_acls_panel.h"
#include "devices/router/router_interfaces_panel.h"
#include "devices/router/router_oth_panel.h"
#include "devices/router/router_routes_panel.h"
#include "devices/router/router_routing_protocols_panel.h"
#include "devices/router/router_script_source.h"
#include "devices/router/router_security_panel.h"
#include "devices/router/switch_oth_panel.h"
#include "devices/script_builder.h"
#include "platform/caption_strip.h"
#include "platform/desktop_services.h"
#include "platform/errors.h"
#include "platform/guard.h"
#include "platform/key_codes.h"
#include "platform/labeled_edit.h"
#include "platform/line_file.h"
#include "platform/owner_drawn_menu.h"
#include "platform/section_tab_bar.h"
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
#include <QToolBar>
#include <QToolButton>

namespace {

struct SectionTab {
    const char* caption;
    const char* hint;
    const char* header;
};

// The section tabs of each device, with the header of each section.
const SectionTab kRouterTabs[6] = {
    {"Interfaces", "Configure Interfaces", "Configure Router.[Interfaces]"},
    {"Routing Protocols", "Configure Routing Protocols", "Configure Router.[Routing Protocols]"},
    {"Security", "Configure Router Security", "Configure Router.[Security]"},
    {"ACLs", "Set up Access Control Lists (ACLs)", "Configure Router.[ACLs]"},
    {"Routes", "Set up Default, Dynamic or Static Routes", "Configure Router.[Routes]"},
    {"OTH", "Other Commands", "Configure Router.[OTHer Commands]"},
};
const SectionTab kAPTabs[6] = {
    {"Interfaces", "Configure Interfaces", "Configure AP.[Interfaces]"},
    {"SSID", "Create SSIDs and more...", "Configure AP.[SSID]"},
    {"Authentication", "Configure Authentication", "Configure AP.[Authentication]"},
    {"ACLs", "[Disabled]: Set up Access Control Lists (ACLs)", "Configure AP.[ACLs]"},
    {"Encryption", "Configure Encryption", "Configure AP.[Encryption]"},
    {"OTH", "Other Commands", "Configure AP.[OTHer Commands]"},
};
const SectionTab kSwitchTabs[6] = {
    {"Interfaces", "Configure Interfaces and VLANs", "Configure Switch.[Interfaces]"},
    {"Create VLANs", "Create VLANs and Assign Interfaces to VLANs",
     "Configure Switch.[Create VLANs]"},
    {"VTP Domain", "Set up a VTP Domain", "Configure Switch.[VTP Domain]"},
    {"TRUNK", "Set up a TRUNK", "Configure Switch.[TRUNKing]"},
    {"OTH", "Other Commands", "Configure Switch.[OTHer Commands]"},
    {"", "", ""},
};

// The texts the menu items draw: Router1, AccessPoint1, Switch1, N2101021, ANDIPSM1,
// SUBNETting1, VLSM1. Ctrl+4 is bound to nothing; its item is hidden.
const char* const kMenuItemTexts[7] = {
    "&Router             [Ctrl+Alt+R]",        "&Access Point    [Ctrl+Alt+A]",
    "&Switch              [Ctrl+Alt+S]",       "2 -> 10 | 10 -> 2        [Ctrl+1]",
    "AND(IP, SM)               [Ctrl+2]",      "SUBNETting                 [Ctrl+3]",
    "VLSM                           [Ctrl+4]",
};

// Every highlighted item shows the picture of the binary/decimal item.
QPixmap MenuPicture() {
    return CalculatorMenuPicture();
}

void ShowAndEnable(QWidget* widget, bool on) {
    widget->setVisible(on);
    widget->setEnabled(on);
}

} // namespace

TForm1::TForm1() : BorderlessWindow(nullptr) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Veyo Tembrel Quvex"));
    setWindowIcon(ProgramIcon());
    setFixedSize(716, 618);
    BuildFrame();
    BuildPanels();
    BuildSavedFilesView();
    BuildMenus();
    RunGuarded(this, [this] { FormCreate(); });
    qApp->installEventFilter(this);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TForm1::~TForm1() = default;

void TForm1::BuildFrame() {
    Label_Form = new CaptionStrip(QStringLiteral("Veyo Tembrel Quvex"), this);
    Label_Form->setObjectName(QStringLiteral("Label_Form"));
    Label_Form->setGeometry(8, 8, 699, 16);

    aButton = MakeCaptionButton(QStringLiteral("a"), QStringLiteral("About"), this);
    aButton->setObjectName(QStringLiteral("aButton"));
    aButton->setGeometry(659, 9, 15, 15);
    xminButton = MakeCaptionButton(QStringLiteral("_"), QStringLiteral("Minimize"), this);
    xminButton->setObjectName(QStringLiteral("xminButton"));
    xminButton->setGeometry(675, 9, 15, 15);
    xButton = MakeCaptionButton(QStringLiteral("x"), QStringLiteral("Close"), this);
    xButton->setObjectName(QStringLiteral("xButton"));
    xButton->setGeometry(691, 9, 15, 15);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(8, 26, 700, 29);
    ToolBar1->setIconSize(QSize(22, 22));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar { border: none; background: transparent; }"
                                           "QToolButton { width: 86px; }"));
    auto addButton = [this](const char* name, const QString& hint, const QString& glyph) {
        auto* button = new QToolButton(ToolBar1);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(hint);
        button->setIcon(ToolGlyph(glyph));
        button->setAutoRaise(true);
        button->setFixedSize(92, 29);
        button->setFocusPolicy(Qt::NoFocus);
        ToolBar1->addWidget(button);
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
    auto* separator = new QWidget(ToolBar1);
    separator->setObjectName(QStringLiteral("ToolButton4"));
    separator->setFixedSize(8, 29);
    ToolBar1->addWidget(separator);
    ToolButton5 = addButton("ToolButton5", QStringLiteral("[Ctrl+Q] - Close Application"),
                            QStringLiteral("close"));

    Image_Logo = new QLabel(this);
    Image_Logo->setObjectName(QStringLiteral("Image_Logo"));
    Image_Logo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image_Logo->setGeometry(8, 56, 700, 77);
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
    for (const SectionTab& tab : kRouterTabs) {
        const int i = TabBar_DeviceSections->addTab(QLatin1String(tab.caption));
        TabBar_DeviceSections->setTabToolTip(i, QLatin1String(tab.hint));
    }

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
                    if (reason != QSystemTrayIcon::Trigger)
                        return;
                    if (isMinimized() || !isVisible()) {
                        showNormal();
                        raise();
                        activateWindow();
                    } else {
                        xminButtonClick();
                    }
                });
        TrayIcon->show();
    }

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
    auto* panel = new QWidget(this);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(16, 166, 684, 400);
    return panel;
}

void TForm1::BuildPanels() {
    Panel_Router_Interfaces = new RouterInterfacesPanel(State, this);
    Panel_Router_Interfaces->setObjectName(QStringLiteral("Panel_Router_Interfaces"));
    Panel_Router_Interfaces->setGeometry(16, 166, 684, 400);
    Panel_Router_RoutingProtocols = new RouterRoutingProtocolsPanel(State, this);
    Panel_Router_RoutingProtocols->setObjectName(QStringLiteral("Panel_Router_RoutingProtocols"));
    Panel_Router_RoutingProtocols->setGeometry(16, 166, 684, 400);
    Panel_Router_Security = new RouterSecurityPanel(this);
    Panel_Router_Security->setObjectName(QStringLiteral("Panel_Router_Security"));
    Panel_Router_Security->setGeometry(16, 166, 684, 400);
    Panel_Router_ACLs = new RouterACLsPanel(this);
    Panel_Router_ACLs->setObjectName(QStringLiteral("Panel_Router_ACLs"));
    Panel_Router_ACLs->setGeometry(16, 166, 684, 400);
    Panel_Routes = new RouterRoutesPanel(this);
    Panel_Routes->setObjectName(QStringLiteral("Panel_Routes"));
    Panel_Routes->setGeometry(16, 166, 684, 400);
    Panel_OTH = new RouterOTHPanel(this);
    Panel_OTH->setObjectName(QStringLiteral("Panel_OTH"));
    Panel_OTH->setGeometry(16, 166, 684, 400);
    Panel_AP_Interfaces = NewPanel("Panel_AP_Interfaces");
    AP_Hostname = new HostnameControls(QStringLiteral("LE_Hostname_AP"),
                                       QStringLiteral("CB_AP_Enable"), Panel_AP_Interfaces);
    AP_Hostname->setGeometry(12, 10, 330, 24);
    Panel_AP_SSID = NewPanel("Panel_AP_SSID");
    Panel_AP_Authentication = NewPanel("Panel_AP_Authentication");
    Panel_AP_ACLs = NewPanel("Panel_AP_ACLs");
    auto* apACLs = new QLabel(QStringLiteral("ACLs"), Panel_AP_ACLs);
    apACLs->setObjectName(QStringLiteral("Label_AP_ACLs"));
    apACLs->setGeometry(20, 20, 200, 24);
    Panel_AP_Encryption = NewPanel("Panel_AP_Encryption");
    Panel_AP_OTH = new APOTHPanel(this);
    Panel_AP_OTH->setObjectName(QStringLiteral("Panel_AP_OTH"));
    Panel_AP_OTH->setGeometry(16, 166, 684, 400);
    Panel_Switch_Interfaces = NewPanel("Panel_Switch_Interfaces");
    Switch_Hostname =
        new HostnameControls(QStringLiteral("LE_Hostname_Switch"),
                             QStringLiteral("CB_Sw_Hostname_Ena"), Panel_Switch_Interfaces);
    Switch_Hostname->setGeometry(12, 10, 330, 24);
    connect(AP_Hostname->Edit(), &LabeledEdit::TextChanged, this,
            Guard(this, &TForm1::LE_Hostname_APChange));
    connect(Switch_Hostname->Edit(), &LabeledEdit::TextChanged, this,
            Guard(this, &TForm1::LE_Hostname_SwitchChange));
    Panel_Switch_VLANs = NewPanel("Panel_Switch_VLANs");
    Panel_Switch_VTPDomain = NewPanel("Panel_Switch_VTPDomain");
    Panel_Switch_TRUNK = NewPanel("Panel_Switch_TRUNK");
    Panel_Switch_OTH = new SwitchOTHPanel(this);
    Panel_Switch_OTH->setObjectName(QStringLiteral("Panel_Switch_OTH"));
    Panel_Switch_OTH->setGeometry(16, 166, 684, 400);
    Panel_Save = NewPanel("Panel_Save");
    Panel_Calc_Bin2Dec = new CalcBin2DecPanel(this);
    Panel_AND = new AndPanel(this);
    Panel_Subneting = new SubnetingPanel(MaskPrefix, this);
    Panel_VLSM = new VLSMPanel(MaskPrefix, this);
    const std::pair<QWidget*, const char*> calculators[] = {
        {Panel_Calc_Bin2Dec, "Panel_Calc_Bin2Dec"},
        {Panel_AND, "Panel_AND"},
        {Panel_Subneting, "Panel_Subneting"},
        {Panel_VLSM, "Panel_VLSM"}};
    for (const auto& [panel, name] : calculators) {
        panel->setObjectName(QLatin1String(name));
        panel->setGeometry(16, 166, 684, 400);
    }
    // The report goes through the same steps as a saved script.
    Panel_Subneting->SaveReport = [this](const QString& title, const QString& fileName,
                                         const QStringList& lines) {
        const int count = SavedFilesCount();
        QString dateText;
        TimeStamp(0, dateText);
        SaveDialog1.InitialDir = AppFolderPath();
        SaveDialog1.Title = title;
        SaveDialog1.FileName = fileName;
        if (!SaveDialog1.Execute(this))
            return;
        WriteLinesFile(SaveDialog1.FileName, lines);
        SavedFiles->AddSavedFile(count, SaveDialog1.FileName, dateText);
        Desktop().OpenWithDesktop(SaveDialog1.FileName);
    };

    routerScript_ = std::make_unique<RouterScriptSource>(
        RouterPanels{Panel_Router_Interfaces, Panel_Router_RoutingProtocols, Panel_Router_Security,
                     Panel_Router_ACLs, Panel_Routes, Panel_OTH});
    apScript_ = std::make_unique<OpeningOnlySource>(AP_Hostname);
    switchScript_ = std::make_unique<OpeningOnlySource>(Switch_Hostname);
}

void TForm1::BuildMenus() {
    auto addItem = [this](OwnerDrawnMenu* menu, const char* name, const QString& caption,
                          void (TForm1::*handler)(),
                          void (TForm1::*draw)(QPainter&, const QRect&, bool)) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, Guard(this, handler));
        menu->SetDrawItem(action,
                          [this, draw](QPainter& canvas, const QRect& rect, bool highlighted) {
                              (this->*draw)(canvas, rect, highlighted);
                          });
        return action;
    };
    // The keys named in the drawn texts are the main window's (FormKeyDown); the actions
    // carry no shortcuts, so no key runs a command twice.
    PM_Configure = new OwnerDrawnMenu(this);
    PM_Configure->setObjectName(QStringLiteral("PM_Configure"));
    Router1 = addItem(PM_Configure, "Router1", QStringLiteral("Router"), &TForm1::Router1Click,
                      &TForm1::Router1DrawItem);
    AccessPoint1 = addItem(PM_Configure, "AccessPoint1", QStringLiteral("Access Point"),
                           &TForm1::AccessPoint1Click, &TForm1::AccessPoint1DrawItem);
    Switch1 = addItem(PM_Configure, "Switch1", QStringLiteral("Switch"), &TForm1::Switch1Click,
                      &TForm1::Switch1DrawItem);

    PM_Calculator = new OwnerDrawnMenu(this);
    PM_Calculator->setObjectName(QStringLiteral("PM_Calculator"));
    N2101021 =
        addItem(PM_Calculator, "N2101021", QStringLiteral("2 -> 10 | 10 -> 2               "),
                &TForm1::N2101021Click, &TForm1::N2101021DrawItem);
    N2101021->setIcon(QIcon(CalculatorMenuPicture()));
    ANDIPSM1 = addItem(PM_Calculator, "ANDIPSM1", QStringLiteral("AND(IP, SM)"),
                       &TForm1::ANDIPSM1Click, &TForm1::ANDIPSM1DrawItem);
    SUBNETting1 = addItem(PM_Calculator, "SUBNETting1", QStringLiteral("SUBNETting"),
                          &TForm1::SUBNETting1Click, &TForm1::SUBNETting1DrawItem);
    VLSM1 = addItem(PM_Calculator, "VLSM1", QStringLiteral("VLSM"), &TForm1::VLSM1Click,
                    &TForm1::VLSM1DrawItem);
    VLSM1->setVisible(false);
    VLSM1->setEnabled(false);

    for (OwnerDrawnMenu* menu : {PM_Configure, PM_Calculator}) {
        // The strip before a highlighted item's text shows the menu's own background.
        QPalette palette = menu->palette();
        palette.setColor(QPalette::Window, WindowColours::Background());
        menu->setPalette(palette);
        int width = 0;
        for (const char* text : kMenuItemTexts)
            width = qMax(width, MenuItemWidth(menu->fontMetrics(), QLatin1String(text)));
        menu->SetMinimumItemWidth(width);
    }

    ToolButton1->setMenu(PM_Configure);
    ToolButton1->setPopupMode(QToolButton::InstantPopup);
    ToolButton3->setMenu(PM_Calculator);
    ToolButton3->setPopupMode(QToolButton::InstantPopup);
}

void TForm1::Router1DrawItem(QPainter& canvas, const QRect& rect, bool highlighted) {
    DrawMenuItem(canvas, rect, highlighted, QLatin1String(kMenuItemTexts[0]), MenuPicture());
}

void TForm1::AccessPoint1DrawItem(QPainter& canvas, const QRect& rect, bool highlighted) {
    DrawMenuItem(canvas, rect, highlighted, QLatin1String(kMenuItemTexts[1]), MenuPicture());
}

void TForm1::Switch1DrawItem(QPainter& canvas, const QRect& rect, bool highlighted) {
    DrawMenuItem(canvas, rect, highlighted, QLatin1String(kMenuItemTexts[2]), MenuPicture());
}

void TForm1::N2101021DrawItem(QPainter& canvas, const QRect& rect, bool highlighted) {
    DrawMenuItem(canvas, rect, highlighted, QLatin1String(kMenuItemTexts[3]), MenuPicture());
}

void TForm1::ANDIPSM1DrawItem(QPainter& canvas, const QRect& rect, bool highlighted) {
    DrawMenuItem(canvas, rect, highlighted, QLatin1String(kMenuItemTexts[4]), MenuPicture());
}

void TForm1::SUBNETting1DrawItem(QPainter& canvas, const QRect& rect, bool highlighted) {
    DrawMenuItem(canvas, rect, highlighted, QLatin1String(kMenuItemTexts[5]), MenuPicture());
}

void TForm1::VLSM1DrawItem(QPainter& canvas, const QRect& rect, bool highlighted) {
    DrawMenuItem(canvas, rect, highlighted, QLatin1String(kMenuItemTexts[6]), MenuPicture());
}

void TForm1::BuildSavedFilesView() {
    SavedFiles = new SavedFilesPanel(Panel_Save);
    SavedFiles->setGeometry(Panel_Save->rect());
}

void TForm1::FormCreate() {
    AppDir = ProgramFolder();
    CloseRequest = QStringLiteral("startup");
    Label_Form->setFixedHeight(17);
    // A register that cannot be read is reported, and the window still comes up whole.
    RunGuarded(this, [this] { LoadFilesRegister(); });
    DeviceButtonsShown = true;
    ShowDeviceButtons(true);
    Panel_Router_Interfaces->SerialMode = false;
    Panel_Router_Interfaces->ShowDTEDCE(false);
    Panel_Router_RoutingProtocols->ShowOSPFControls(false);
    Panel_Router_RoutingProtocols->ShowIGRPControls(false);
    Panel_Router_RoutingProtocols->ShowISISControls(false);
    Router1Click();
    State.APChannelMode = QStringLiteral("number");
    State.APRadio = QStringLiteral("0");
    Panel_Router_ACLs->ShowACLExtendedControls(false);
    Panel_Router_ACLs->EnableACLSource(false);
    Panel_Subneting->CB_ClassChange();
}

void TForm1::LE_Hostname_APChange() {
    AP_Hostname->FollowEdit();
}

void TForm1::LE_Hostname_SwitchChange() {
    Switch_Hostname->FollowEdit();
}

void TForm1::SetHeaderCaption(const QString& text) {
    Label_Header->setText(text);
}

void TForm1::ShowMessageBox(const QString& text) {
    Desktop().ShowWarning(this, text);
}

void TForm1::ShowDeviceButtons(bool show) {
    for (QWidget* w : {static_cast<QWidget*>(TabBar_DeviceSections),
                       static_cast<QWidget*>(Button_Preview), static_cast<QWidget*>(Button_Save)})
        ShowAndEnable(w, show);
}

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
    return AppFolderPath() + FilesRegisterFileName();
}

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
    CloseRequest = QStringLiteral("close");
}

// The whole program is minimised: the preview goes down with the main window and comes back
// when the main window is restored.
void TForm1::xminButtonClick() {
    previewMinimized_ = PreviewForm && PreviewForm->isVisible() && !PreviewForm->isMinimized();
    if (previewMinimized_)
        PreviewForm->showMinimized();
    showMinimized();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && previewMinimized_) {
        previewMinimized_ = false;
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

void TForm1::closeEvent(QCloseEvent* event) {
    if (!FormClose()) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT Closed();
}

QList<QWidget*> TForm1::ViewPanels() const {
    return {Panel_Router_Interfaces,
            Panel_Router_RoutingProtocols,
            Panel_Router_Security,
            Panel_Router_ACLs,
            Panel_Routes,
            Panel_OTH,
            Panel_AP_Interfaces,
            Panel_AP_SSID,
            Panel_AP_Authentication,
            Panel_AP_ACLs,
            Panel_AP_Encryption,
            Panel_AP_OTH,
            Panel_Switch_Interfaces,
            Panel_Switch_VLANs,
            Panel_Switch_VTPDomain,
            Panel_Switch_TRUNK,
            Panel_Switch_OTH,
            Panel_Save,
            Panel_Calc_Bin2Dec,
            Panel_AND,
            Panel_Subneting,
            Panel_VLSM};
}

QList<QWidget*> TForm1::SectionPanels(const QString& device) const {
    const QList<QWidget*> all = ViewPanels();
    if (device == QLatin1String("router"))
        return all.mid(0, 6);
    if (device == QLatin1String("ap"))
        return all.mid(6, 6);
    if (device == QLatin1String("switch"))
        return all.mid(12, 5);
    return {};
}

void TForm1::ShowOnlyPanel(QWidget* panel) {
    for (QWidget* p : ViewPanels())
        ShowAndEnable(p, p == panel);
}

void TForm1::ShowViewCommand(const QString& header, QWidget* panel, bool deviceMode) {
    SetHeaderCaption(header);
    ShowOnlyPanel(panel);
    SetDeviceMode(deviceMode);
}

void TForm1::ShowDevice(const QString& header, QWidget* panel, const QString& device, int section) {
    ShowViewCommand(header, panel, true);
    CurrentDevice = device;
    SetDeviceTabs(CurrentDevice);
    TabBar_DeviceSections->SelectTab(section);
    TabBar_DeviceSectionsClick();
}

void TForm1::N2101021Click() {
    ShowViewCommand(QStringLiteral("Binary 2 Decimal | Decimal 2 Binary"), Panel_Calc_Bin2Dec,
                    false);
}

void TForm1::ANDIPSM1Click() {
    ShowViewCommand(QStringLiteral("AND(IP, Subnet Mask) = Network IP address"), Panel_AND, false);
}

void TForm1::SUBNETting1Click() {
    ShowViewCommand(QStringLiteral("SUBNETting"), Panel_Subneting, false);
}

void TForm1::VLSM1Click() {
    ShowViewCommand(QStringLiteral("Virtual Length Subnet Mask"), Panel_VLSM, false);
}

void TForm1::ToolButton2Click() {
    ShowViewCommand(QStringLiteral("View saved files"), Panel_Save, false);
}

void TForm1::Router1Click() {
    ShowDevice(QStringLiteral("Configure Router.[Interfaces]"), Panel_Router_Interfaces,
               QStringLiteral("router"), RouterSection);
}

void TForm1::AccessPoint1Click() {
    ShowDevice(QStringLiteral("Configure Access Point"), Panel_AP_Interfaces, QStringLiteral("ap"),
               APSection);
}

void TForm1::Switch1Click() {
    ShowDevice(QStringLiteral("Configure Switch"), Panel_Switch_Interfaces,
               QStringLiteral("switch"), SwitchSection);
}

void TForm1::SetDeviceTabs(const QString& device) {
    const SectionTab* tabs = nullptr;
    bool tab3Enabled = true;
    bool tab5Enabled = true;
    if (device == QLatin1String("router"))
        tabs = kRouterTabs;
    if (device == QLatin1String("ap")) {
        tabs = kAPTabs;
        tab3Enabled = false;
    }
    if (device == QLatin1String("switch")) {
        tabs = kSwitchTabs;
        tab5Enabled = false;
    }
    if (!tabs)
        return;
    for (int i = 0; i < 6; ++i) {
        if (i == 3)
            TabBar_DeviceSections->setTabEnabled(3, tab3Enabled);
        if (i == 5)
            TabBar_DeviceSections->setTabEnabled(5, tab5Enabled);
        TabBar_DeviceSections->setTabText(i, QLatin1String(tabs[i].caption));
    }
    for (int i = 0; i < 6; ++i)
        TabBar_DeviceSections->setTabToolTip(i, QLatin1String(tabs[i].hint));
}

void TForm1::ShowSection(int& remembered, int tab, const QString& header, QWidget* panel,
                         const QString& device) {
    remembered = tab;
    SetHeaderCaption(header);
    for (QWidget* p : SectionPanels(device))
        ShowAndEnable(p, p == panel);
}

void TForm1::TabBar_DeviceSectionsClick() {
    const int tab = TabBar_DeviceSections->currentIndex();
    if (tab < 0)
        return;
    if (CurrentDevice == QLatin1String("router") && tab <= 5) {
        ShowSection(RouterSection, tab, QLatin1String(kRouterTabs[tab].header),
                    SectionPanels(CurrentDevice).at(tab), CurrentDevice);
        if (tab == 1)
            RoutingProtocolsSetUp();
        if (tab == 3)
            AccessListsSetUp();
    }
    if (CurrentDevice == QLatin1String("ap") && tab <= 5) {
        ShowSection(APSection, tab, QLatin1String(kAPTabs[tab].header),
                    SectionPanels(CurrentDevice).at(tab), CurrentDevice);
        if (tab == 4)
            EncryptionSetUp();
    }
    if (CurrentDevice == QLatin1String("switch") && tab <= 4)
        ShowSection(SwitchSection, tab, QLatin1String(kSwitchTabs[tab].header),
                    SectionPanels(CurrentDevice).at(tab), CurrentDevice);
}

// The advertise list, the OSPF interface choice and the router ID, rebuilt from the checked
// router interfaces.
void TForm1::RoutingProtocolsSetUp() {
    Panel_Router_RoutingProtocols->SetAdvertisedInterfaces(
        Panel_Router_Interfaces->CheckedInterfaces());
}

// The access-group interface choice, refilled while a router interface is checked.
void TForm1::AccessListsSetUp() {
    Panel_Router_ACLs->SetInterfaceChoices(
        Panel_Router_Interfaces->LV_Interfaces->RowsWithChecks());
}

// The access point's encryption VLAN choices follow its radio choice.
void TForm1::EncryptionSetUp() {}

void TForm1::Button_PreviewClick() {
    ScriptLines =
        BuildScript(CurrentDevice, {routerScript_.get(), apScript_.get(), switchScript_.get()});
    if (PreviewForm)
        PreviewForm->ShowPreview(ScriptLines);
}

void TForm1::Button_SaveClick() {
    Button_PreviewClick();
    if (PreviewForm)
        PreviewForm->xButtonClick();
    SaveDialog1.InitialDir = AppFolderPath();
    SaveDialog1.Title = QStringLiteral("Save Router Config...");
    // The register row carries the moment Save was pressed, not the moment the file was written.
    const int count = SavedFilesCount();
    QString dateText;
    TimeStamp(0, dateText);
    if (!SaveDialog1.Execute(this))
        return;
    WriteLinesFile(SaveDialog1.FileName, ScriptLines);
    SavedFiles->AddSavedFile(count, SaveDialog1.FileName, dateText);
    Desktop().OpenWithDesktop(SaveDialog1.FileName);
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
// control (the first delivery goes to the focus widget), and goes on to that control.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isActiveWindow())
        return false;
    QWidget* target = qobject_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    if (!target || KeyOwnerWindow(target) != this || (focus ? target != focus : target != this))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    RunGuarded(this, [&] {
        FormKeyDown(KeyCode(*key, QGuiApplication::platformName()), key->modifiers(),
                    key->modifiers() & Qt::KeypadModifier);
    });
    return false;
}

void TForm1::FormKeyDown(int key, Qt::KeyboardModifiers shift, bool keypad) {
    const bool ctrl = shift & Qt::ControlModifier;
    const bool alt = shift & Qt::AltModifier;
    const bool withShift = shift & Qt::ShiftModifier;
    const bool digit = !keypad;
    if (key == Qt::Key_Q && ctrl)
        return xButtonClick();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return EnterKeyDown();
    if (key == Qt::Key_R && ctrl && alt)
        return Router1Click();
    if (key == Qt::Key_A && ctrl && alt)
        return AccessPoint1Click();
    if (key == Qt::Key_S && ctrl && alt)
        return Switch1Click();
    if (key == Qt::Key_1 && ctrl && digit)
        return N2101021Click();
    if (key == Qt::Key_2 && ctrl && digit)
        return ANDIPSM1Click();
    if (key == Qt::Key_3 && ctrl && digit)
        return SUBNETting1Click();
    if (key == Qt::Key_V && ctrl && alt)
        return ToolButton2Click();
    if (key == Qt::Key_F8)
        return Button_PreviewClick();
    if (key == Qt::Key_F9)
        return Button_SaveClick();
    // Qt reports Ctrl+Shift+Tab as Backtab.
    if ((key == Qt::Key_Backtab || (key == Qt::Key_Tab && withShift)) && ctrl) {
        if (DeviceMode)
            StepSection(false);
        return;
    }
    if (key == Qt::Key_Tab && ctrl && DeviceMode)
        StepSection(true);
}

void TForm1::EnterKeyDown() {
    Panel_Calc_Bin2Dec->EnterKeyDown();
}

int TForm1::NextSection(const QString& device, int start, bool forward) {
    int passedOver = -1;
    if (device == QLatin1String("ap"))
        passedOver = 3;
    if (device == QLatin1String("switch"))
        passedOver = 5;
    int target = (start + (forward ? 1 : 5)) % 6;
    if (target == passedOver)
        target = (target + (forward ? 1 : 5)) % 6;
    return target;
}

void TForm1::StepSection(bool forward) {
    int start = RouterSection;
    if (CurrentDevice == QLatin1String("ap"))
        start = APSection;
    if (CurrentDevice == QLatin1String("switch"))
        start = SwitchSection;
    TabBar_DeviceSections->SelectTab(NextSection(CurrentDevice, start, forward));
    TabBar_DeviceSectionsClick();
}
