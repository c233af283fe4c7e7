#pragma once
// The main window: the borderless frame with its caption strip, tool bar, banner and header,
// the 22 view panels of the device sections, calculators and saved-files register (one shown
// at a time), the section tab bar with Preview and Save, the delayed close and the state the
// shell owns. It knows the devices only through their descriptions (devices/device_list), which
// make the section panels and say what each section shows and sets up, and the calculators
// through theirs (calculators/calculator_list), which make the calculator panels.

#include "calculators/calculator_description.h"
#include "platform/borderless_window.h"
#include "platform/prefix_length.h"
#include "platform/save_dialog.h"
#include "platform/save_sequence.h"

#include <QStringList>
#include <memory>
#include <vector>

class CaptionStrip;
class DeviceDescription;
class OwnerDrawnMenu;
class QLabel;
class QPainter;
class QAction;
class QPushButton;
class QSystemTrayIcon;
class QTimer;
class QToolButton;
class SavedFilesPanel;
class SectionTabBar;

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

    // View commands.
    void N2101021Click();
    void ANDIPSM1Click();
    void SUBNETting1Click();
    void VLSM1Click();
    void ToolButton2Click();
    // The view command of a device (its menu item, Ctrl+Alt and its key).
    void ShowDeviceView(DeviceDescription& device);
    // The view command of a calculator (its menu item, Ctrl and its key); by its item's name,
    // nothing for a name no calculator has.
    void ShowCalculatorView(CalculatorDescription& calculator);
    void ShowCalculatorView(const QString& itemName);

    // Section tabs.
    void SetDeviceTabs(const QString& device);
    void SetDeviceTabs(const DeviceDescription& device);
    void TabBar_DeviceSectionsClick();

    // Keys: sees every key of the main window before the focused control, consumes none.
    void FormKeyDown(int key, Qt::KeyboardModifiers shift, bool keypad);
    // The section that Ctrl+Tab (forward) or Ctrl+Shift+Tab goes to from start, passing over
    // the tab passedOver (-1 for none).
    static int NextSection(int passedOver, int start, bool forward);

    // Script.
    void Button_PreviewClick();
    void Button_SaveClick();

    // The view panels made so far (all 22 once every view was shown), in their fixed order.
    QList<QWidget*> ViewPanels() const;
    // The section panels of the device with that word, in tab order.
    QList<QWidget*> SectionPanels(const QString& device) const;
    // The device with that word, or null.
    DeviceDescription* FindDevice(const QString& word) const;
    // The calculator whose menu item has that name, or null.
    CalculatorDescription* FindCalculator(const QString& itemName);
    // Makes every calculator's panel, in its start state, the first time one is needed.
    void EnsureCalculators();

    CaptionStrip* Label_Form;
    QPushButton* aButton;
    QPushButton* xminButton;
    QPushButton* xButton;
    QWidget* ToolBar1;
    QToolButton* ToolButton1;
    QToolButton* ToolButton2;
    QToolButton* ToolButton3;
    QToolButton* ToolButton5;
    OwnerDrawnMenu* PM_Configure;
    OwnerDrawnMenu* PM_Calculator;
    QLabel* Image_Logo;
    QLabel* Label_Header;
    SectionTabBar* TabBar_DeviceSections;
    QPushButton* Button_Preview;
    QPushButton* Button_Save;
    QTimer* Timer1;
    QSystemTrayIcon* TrayIcon = nullptr;
    // Shared by the script save and the subnetting report; it offers the name it last held.
    SaveDialog SaveDialog1;

    // The devices, in menu order; each owns its section panels.
    std::vector<std::unique_ptr<DeviceDescription>> Devices;
    // The calculators, in menu order (fixed once made: the menu items hold their addresses);
    // their panels are made when one is first shown.
    std::vector<CalculatorDescription> Calculators;
    QWidget* Panel_Save;

    SavedFilesPanel* SavedFiles;
    // Dialog, write, register row and open, for scripts and reports alike.
    std::unique_ptr<SaveSequence> Saving;
    // The prefix digits of the last mask combo change, shared by the panels with such a combo.
    PrefixLength Prefix;

    // State the shell owns.
    QString CloseRequest;
    QString AppDir;
    bool DeviceButtonsShown = false;
    bool DeviceMode = false;
    QString CurrentDevice;
    // The description of the device CurrentDevice names.
    DeviceDescription* ChosenDevice = nullptr;
    QStringList ScriptLines;
    // The register file was there at start-up but could not be read.
    bool FilesRegisterUnread = false;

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
    void StepSection(bool forward);
    // Enter: the calculators that take it answer it (the converter's first binary octet).
    void EnterKeyDown();
    // The preview was shown when the program was minimised; it comes back with the window.
    bool previewMinimized_ = false;
};
