#pragma once
// What the main window knows of a device, and all it knows: its device word, its view command
// (menu item, key, first header), its six section tabs (caption, hint, header, the panel shown
// and the set-up run each time the section is shown), the tab that stays disabled, the section
// last shown, the start state of its editors and its part of the script. Each device's folder
// defines its own description; the main window holds them and iterates (devices/device_list).

#include "devices/device_script_source.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

struct DeviceSection {
    QString caption;
    QString hint;
    QString header;
    // Null for a tab with no section behind it.
    QWidget* panel = nullptr;
    // Refreshes what the section derives from other sections' rows.
    std::function<void()> setUp;
};

struct DeviceViewCommand {
    // The menu item's name ("Router1"), its caption and the text its drawing shows.
    QString itemName;
    QString caption;
    QString drawnText;
    // Ctrl+Alt and this key run the command.
    int key = 0;
    // The header the command shows before its section's own.
    QString header;
};

class DeviceDescription : public DeviceScriptSource {
public:
    ~DeviceDescription() override = default;

    // "router", "ap" or "switch": the value CurrentDevice holds while the device is chosen.
    QString Word;
    DeviceViewCommand View;
    // One entry per tab of the section tab bar, in tab order.
    QList<DeviceSection> Sections;
    // The tab that stays disabled while the device is shown, and that the section keys pass
    // over; -1 for none.
    int DisabledTab = -1;
    // The index of the section tab last shown (RouterSection, APSection, SwitchSection).
    int Section = 0;

    // Makes the device's panels, as children of the main window, the first time they are needed
    // (the device shown, its script built), and puts its editors in their start state then: a
    // device not yet shown costs nothing at start-up.
    void EnsureBuilt() {
        if (built_)
            return;
        built_ = true;
        Build();
        StartState();
    }
    // The panel of a section, made now if the device makes its sections one by one; null for a
    // tab with no section.
    QWidget* SectionPanel(int tab) {
        EnsureBuilt();
        if (tab < 0 || tab >= Sections.size())
            return nullptr;
        if (!Sections[tab].panel)
            BuildSection(tab);
        return Sections[tab].panel;
    }
    // Every section's panel made (for the script, which reads them all).
    void EnsureEverySection() {
        for (int tab = 0; tab < Sections.size(); ++tab)
            SectionPanel(tab);
    }
    // The section panels made so far, in tab order.
    QList<QWidget*> Panels() const {
        QList<QWidget*> panels;
        for (const DeviceSection& section : Sections)
            if (section.panel)
                panels << section.panel;
        return panels;
    }

protected:
    // Makes the panels (or the first section's, where the others wait for BuildSection) and
    // puts each in its section.
    virtual void Build() = 0;
    // Makes the panel of a section that Build left for later, with its start state.
    virtual void BuildSection(int) {}
    // The start state of the device's editors, put in place once the panels are made.
    virtual void StartState() {}

private:
    bool built_ = false;
};
