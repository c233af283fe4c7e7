#include "devices/router/router_script_source.h"

#include "devices/router/router_interfaces_panel.h"
#include "devices/router/router_script_first_half.h"
#include "devices/router/router_security_panel.h"

void RouterScriptSource::AppendDeviceScript(QStringList& lines) {
    RouterFirstHalfInput first;
    first.hostname = interfaces_->Hostname();
    first.consoleLines = security_->ConsoleLines();
    first.checkedInterfaces = interfaces_->CheckedInterfaces();
    first.enableSecret = security_->EnableSecret();
    first.servicePasswordEncryption = security_->ServicePasswordEncryption;
    first.vtyLines = security_->VTYLines();
    AppendRouterFirstHalf(lines, first);
}
