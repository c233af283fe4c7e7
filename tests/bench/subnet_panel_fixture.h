#pragma once
// The subnetting calculator as the subnet benchmarks take it: shown on its own, class A "/22"
// on 10.0.0.0 (16 384 subnets) chosen, the subnets not listed yet.
#include "calculators/subneting_panel.h"
#include "platform/ip_address_edit.h"
#include "platform/prefix_length.h"

#include <QComboBox>
#include <QCoreApplication>
#include <memory>

inline std::unique_ptr<SubnetingPanel> ClassASlash22Panel(PrefixLength& prefix) {
    auto panel = std::make_unique<SubnetingPanel>(prefix, nullptr);
    panel->resize(684, 400);
    panel->CB_ClassChange();
    panel->CB_SubnetMask->setCurrentIndex(panel->CB_SubnetMask->findText(QStringLiteral("/22")));
    panel->CB_SubnetMaskChange();
    panel->IPAddress->setText(QStringLiteral("10.0.0.0"));
    panel->show();
    QCoreApplication::processEvents();
    return panel;
}
