#pragma once
// The main window: the borderless frame with its caption strip, tool bar, banner and header,
// the 22 view panels of the device sections, calculators and saved-files register (one shown
// at a time), the section tab bar with Preview and Save, the delayed close and the state the
// shell owns. The section panels own their controls and handlers; this window wires the views
// and the few refreshes that cross panels.

#include "calculators/prefix_length.h"
#include "devices/editor_state.h"
#include "platform/borderless_window.h"
#include "platform/save_dialog.h"

#include <QStringList>
#include <memory>

class CaptionStrip;
class DeviceScriptSource;
class HostnameControls;
class OwnerDrawnMenu;
class QLabel;
class QPainter;
class QAction;
class QPushButton;
class QSystemTrayIcon;
class QTimer;
class QToolBar;
class QToolButton;
class APOTHPanel;
class AndPanel;
class CalcBin2DecPanel;
class SubnetingPanel;
class VLSMPanel;
class RouterACLsPanel;
class RouterInterfacesPanel;
class RouterOTHPanel;
class RouterRoutesPanel;
class RouterRoutingProtocolsPanel;
class RouterSecurityPanel;
class SavedFilesPanel;
class SectionTabBar;
class SwitchOTHPanel;

class TForm1 : public BorderlessWindow {
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

    // Start-up, run once by the constructor.
    void FormCreate();

    void SetHeaderCaption(const QString& text);
    void ShowMessageBox(const QString& text);
    void ShowDeviceButtons(bool show);
    void SetDeviceMode(bool active);
    QString AppFolderPath() const;
    // The saved-files register: read once at start-up, written when the window closes.
    void LoadFilesRegister();
    void SaveFilesRegister();
    int SavedFilesCount() const;
    QString FilesRegisterPath() const;

    // Caption strip and close.
    void xButtonClick();
    void xminButtonClick();
    void aButtonClick();
    void Timer1Timer();
    // Writes the register as the window closes; false when it could not be written and the
    // user keeps the window open.
    bool FormClose();
    void ToolButton5Click();

    // Hostnames of the devices whose interface panels are still to come.
    void LE_Hostname_APChange();
    void LE_Hostname_SwitchChange();

    // View commands.
    void N2101021Click();
    void ANDIPSM1Click();
    void SUBNETting1Click();
    void VLSM1Click();
    void ToolButton2Click();
    void Router1Click();
    void AccessPoint1Click();
    void Switch1Click();

    // The menu items draw themselves (canvas, the item's rectangle, highlighted or not).
    void Router1DrawItem(QPainter& canvas, const QRect& rect, bool highlighted);
    void AccessPoint1DrawItem(QPainter& canvas, const QRect& rect, bool highlighted);
    void Switch1DrawItem(QPainter& canvas, const QRect& rect, bool highlighted);
    void N2101021DrawItem(QPainter& canvas, const QRect& rect, bool highlighted);
    void ANDIPSM1DrawItem(QPainter& canvas, const QRect& rect, bool highlighted);
    void SUBNETting1DrawItem(QPainter& canvas, const QRect& rect, bool highlighted);
    void VLSM1DrawItem(QPainter& canvas, const QRect& rect, bool highlighted);

    // Section tabs.
    void SetDeviceTabs(const QString& device);
    void TabBar_DeviceSectionsClick();

    // Keys: sees every key of the main window before the focused control, consumes none.
    void FormKeyDown(int key, Qt::KeyboardModifiers shift, bool keypad);
    // The section that Ctrl+Tab (forward) or Ctrl+Shift+Tab goes to from start.
    static int NextSection(const QString& device, int start, bool forward);

    // Further set-ups of the sections whose lists derive from other sections' rows.
    void RoutingProtocolsSetUp();
    void AccessListsSetUp();
    void EncryptionSetUp();

    // Script.
    void Button_PreviewClick();
    void Button_SaveClick();

    // The 22 view panels in their fixed order.
    QList<QWidget*> ViewPanels() const;
    // The six section panels of a device ("router", "ap", "switch"; the switch has five).
    QList<QWidget*> SectionPanels(const QString& device) const;

    CaptionStrip* Label_Form;
    QPushButton* aButton;
    QPushButton* xminButton;
    QPushButton* xButton;
    QToolBar* ToolBar1;
    QToolButton* ToolButton1;
    QToolButton* ToolButton2;
    QToolButton* ToolButton3;
    QToolButton* ToolButton5;
    OwnerDrawnMenu* PM_Configure;
    QAction* Router1;
    QAction* AccessPoint1;
    QAction* Switch1;
    OwnerDrawnMenu* PM_Calculator;
    QAction* N2101021;
    QAction* ANDIPSM1;
    QAction* SUBNETting1;
    QAction* VLSM1;
    QLabel* Image_Logo;
    QLabel* Label_Header;
    SectionTabBar* TabBar_DeviceSections;
    QPushButton* Button_Preview;
    QPushButton* Button_Save;
    QTimer* Timer1;
    QSystemTrayIcon* TrayIcon = nullptr;
    // Shared by the script save and the subnetting report; it offers the name it last held.
    SaveDialog SaveDialog1;

    RouterInterfacesPanel* Panel_Router_Interfaces;
    RouterRoutingProtocolsPanel* Panel_Router_RoutingProtocols;
    RouterSecurityPanel* Panel_Router_Security;
    RouterACLsPanel* Panel_Router_ACLs;
    RouterRoutesPanel* Panel_Routes;
    RouterOTHPanel* Panel_OTH;
    QWidget* Panel_AP_Interfaces;
    QWidget* Panel_AP_SSID;
    QWidget* Panel_AP_Authentication;
    QWidget* Panel_AP_ACLs;
    QWidget* Panel_AP_Encryption;
    APOTHPanel* Panel_AP_OTH;
    QWidget* Panel_Switch_Interfaces;
    QWidget* Panel_Switch_VLANs;
    QWidget* Panel_Switch_VTPDomain;
    QWidget* Panel_Switch_TRUNK;
    SwitchOTHPanel* Panel_Switch_OTH;
    QWidget* Panel_Save;
    CalcBin2DecPanel* Panel_Calc_Bin2Dec;
    AndPanel* Panel_AND;
    SubnetingPanel* Panel_Subneting;
    VLSMPanel* Panel_VLSM;

    SavedFilesPanel* SavedFiles;

    HostnameControls* AP_Hostname;
    HostnameControls* Switch_Hostname;

    // State the shell owns.
    QString CloseRequest;
    QString AppDir;
    bool DeviceButtonsShown = false;
    bool DeviceMode = false;
    QString CurrentDevice;
    int RouterSection = 0;
    int APSection = 0;
    int SwitchSection = 0;
    QStringList ScriptLines;
    // The register file was there at start-up but could not be read.
    bool FilesRegisterUnread = false;
    EditorState State;
    // Prefix digits of the last change of a subnet panel's mask combo.
    PrefixLength MaskPrefix;

Q_SIGNALS:
    // The window has closed; the program ends.
    void Closed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFrame();
    void BuildPanels();
    void BuildMenus();
    void BuildSavedFilesView();
    QWidget* NewPanel(const char* name);
    void ShowOnlyPanel(QWidget* panel);
    void ShowViewCommand(const QString& header, QWidget* panel, bool deviceMode);
    void ShowDevice(const QString& header, QWidget* panel, const QString& device, int section);
    void StepSection(bool forward);
    // Enter in the first binary octet of the converter; the calculators panel answers it.
    void EnterKeyDown();
    void ShowSection(int& remembered, int tab, const QString& header, QWidget* panel,
                     const QString& device);

    std::unique_ptr<DeviceScriptSource> routerScript_;
    std::unique_ptr<DeviceScriptSource> apScript_;
    std::unique_ptr<DeviceScriptSource> switchScript_;
    // The preview was shown when the program was minimised; it comes back with the window.
    bool previewMinimized_ = false;
};
