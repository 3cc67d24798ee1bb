/*
 * Maps the first command-line word to a filled-in ProgramVariant. lookup() upper-cases the word
 * and picks one of the builder functions below, each of which sets the fields that differ from
 * ProgramVariant's defaults. KESTRIN is built from the Pellor variant, so it shares Pellor's
 * instance guard name, registry key, default document and service.
 */
#include "core/app/VariantTable.h"

namespace pellor {

namespace {

// The instance name is passed in so that the plain start and KESTRIN use the program name for
// their guard, while an unrecognised word passes an empty one.
ProgramVariant pellorVariant(const QString& instanceName) {
    ProgramVariant v;
    v.number = ProgramVariant::Pellor;
    v.instanceName = instanceName;
    v.registryKey = QStringLiteral("Software\\Pellor");
    v.defaultDocumentName = QStringLiteral("Pellor.plr");
    v.manualCaptionId = 2051;
    v.manualTagId = 2054;
    v.rootImageIndex = 22;
    v.serviceName = QStringLiteral("Pellor");
    return v;
}

ProgramVariant ventorVariant() {
    ProgramVariant v;
    v.number = ProgramVariant::Ventor;
    v.instanceName = QStringLiteral("VentorConfig");
    v.titleSuffix = QStringLiteral(" [OPC]");
    v.registryKey = QStringLiteral("Software\\Ventor");
    v.defaultDocumentName = QStringLiteral("Ventor.plr");
    v.manualCaptionId = 2052;
    v.manualTagId = 2055;
    v.rootImageIndex = 23;
    v.serviceName = QStringLiteral("Ventor");
    return v;
}

ProgramVariant kelvoVariant() {
    ProgramVariant v;
    v.number = ProgramVariant::Kelvo;
    v.instanceName = QStringLiteral("KelvoConfig");
    v.titleSuffix = QStringLiteral(" [UPnP]");
    v.registryKey = QStringLiteral("Software\\Kelvo");
    v.defaultDocumentName = QStringLiteral("Kelvo.plr");
    v.manualCaptionId = 2053;
    v.manualTagId = 2056;
    v.rootImageIndex = 24;
    v.serviceName = QStringLiteral("Kelvo");
    return v;
}

// Tovan leaves registryKey empty and sets documentInTovanDataFolder, the case ProgramVariant
// describes for settings kept in the Tovan server profile.
ProgramVariant tovanVariant() {
    ProgramVariant v;
    v.number = ProgramVariant::Tovan;
    v.instanceName = QStringLiteral("TovanConfig");
    v.titleSuffix = QStringLiteral(" [OPC UA]");
    v.defaultDocumentName = QStringLiteral("Tovan.plr");
    v.documentInTovanDataFolder = true;
    v.manualCaptionId = 2058;
    v.manualTagId = 2059;
    v.rootImageIndex = 23;
    v.serviceName = QStringLiteral("Tovan");
    return v;
}

ProgramVariant kestrinVariant(const QString& programName) {
    ProgramVariant v = pellorVariant(programName);
    v.robotMode = 1;
    v.titleSuffix = QStringLiteral(" [KESTRIN]");
    return v;
}

} // namespace

ProgramVariant VariantTable::lookup(QStringView firstWord, const QString& programName) {
    // Upper-casing makes the match ignore letter case: "opcua", "OpcUa" and "OPCUA" all select
    // Tovan.
    const QString word = firstWord.toString().toUpper();
    if (word.isEmpty())
        return pellorVariant(programName);
    if (word == QLatin1String("OPC"))
        return ventorVariant();
    if (word == QLatin1String("UPNP"))
        return kelvoVariant();
    if (word == QLatin1String("OPCUA"))
        return tovanVariant();
    if (word == QLatin1String("KESTRIN"))
        return kestrinVariant(programName);
    // Any other word gives Pellor with an empty instance name, so hasInstanceGuard() is false for
    // it.
    return pellorVariant(QString());
}

} // namespace pellor
