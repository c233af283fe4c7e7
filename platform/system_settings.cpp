#include "platform/system_settings.h"

#include "platform/single_line_text.h"

#include <QSettings>

namespace {

QSettings Store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Veyo"),
                     QStringLiteral("NOSKA QTV"));
}

const char* const kPasswordKey = "defaults/password";
const char* const kVTPDomainKey = "defaults/vtp_domain";
const char* const kEncryptionKeyKey = "defaults/encryption_key";

} // namespace

QString DefaultPassword() {
    return SingleLineText(Store().value(kPasswordKey, QStringLiteral("vardo")).toString());
}

QString DefaultVTPDomain() {
    return SingleLineText(Store().value(kVTPDomainKey, QStringLiteral("vardo")).toString());
}

QString DefaultEncryptionKey() {
    return SingleLineText(
        Store().value(kEncryptionKeyKey, QStringLiteral("d4c7e2f90b")).toString());
}

void SetDefaultPassword(const QString& value) {
    Store().setValue(kPasswordKey, value);
}

void SetDefaultVTPDomain(const QString& value) {
    Store().setValue(kVTPDomainKey, value);
}

void SetDefaultEncryptionKey(const QString& value) {
    Store().setValue(kEncryptionKeyKey, value);
}
