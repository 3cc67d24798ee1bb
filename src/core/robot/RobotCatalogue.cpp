/*
 * Holds the variable tables of the two robot models, one table per model and class index, and
 * answers lookups on them. kinds picks a table, and pattern turns an entry's name into a match
 * pattern that matchFrom checks a variable name against. findKind returns the first entry in table
 * order that matches, and information turns it into fixed text or a text id. Provider names map to
 * models case-insensitively, and prefixIndex finds a name's prefix in the separate Prefixes list.
 */
#include "core/robot/RobotCatalogue.h"

#include <array>
#include <iterator>

namespace pellor::RobotCatalogue {

namespace {

// Palisk. text ids: 362-392, 395-426, 436
constexpr VariableKind PaliskController[] = {
    {u"I", 362},
    {u"F", 363},
    {u"V", 364},
    {u"P", 365},
    {u"J", 366},
    {u"D", 367},
    {u"T", 368},
    {u"S", 369},
    {u"IO", 370},
    {u"TOOL", 371},
    {u"AREA", 372},
    {u"WORK", 373},
    {u"_ITP", 376},
    {u"_PAC", 377},
    {u"_DIO", 378},
    {u"_ARM", 379},
    {u"_SRV", 380},
    {u"_SPD", 381},
    {u"_VIS", 382},
    {u"_COM", 383},
    {u"@CURRENT_TIME", 384},
    {u"@FREE_USER_MEM", 385},
    {u"@NORMAL_STATUS", 386},
    {u"@AUTO_MODE", 387},
    {u"@MODE", 388},
    {u"@BUSY_STATUS", 389},
    {u"@EMERGENCY_STOP", 390},
    {u"@ERROR_CODE", 391},
    {u"@ERROR_CODE_HEX", 436},
    {u"@ERROR_DESCRIPTION", 392},
    {u"@MAKER_NAME", 0, u"KESTRIN CORPORATION"},
    {u"@TYPE", 0, u"Palisk Controller"},
    {u"@VERSION", 395},
    {u"@SERIAL_NO", 396},
    {u"WDIn", 374},
    {u"WDOut", 375},
};

// Class index 1 of Palisk. As in every table, an entry's position decides which one findKind
// returns when several match.
constexpr VariableKind PaliskTask[] = {
    {u"@STATUS", 397},     {u"@PRIORITY", 398}, {u"@LINE_NO", 399},
    {u"@CYCLE_TIME", 400}, {u"@START", 401},    {u"@STOP", 402},
};

// Class index 2 of Palisk; entries whose names start with "@" match only their exact name.
constexpr VariableKind PaliskRobot[] = {
    {u"@CURRENT_POSITION", 403},
    {u"@CURRENT_ANGLE", 404},
    {u"@CURRENT_TRANS", 405},
    {u"@SERVO_ON", 406},
    {u"@ZERO_RETURN_REQUIRED", 407},
    {u"@BUSY_STATUS", 408},
    {u"@TYPE_NAME", 409},
    {u"@TYPE", 410},
    {u"@CURRENT_TOOL", 411},
    {u"@CURRENT_WORK", 412},
    {u"@SPEED", 413},
    {u"@ACCEL", 414},
    {u"@DECEL", 415},
    {u"@JSPEED", 416},
    {u"@JACCEL", 417},
    {u"@JDECEL", 418},
    {u"@EXTSPEED", 419},
    {u"@EXTACCEL", 420},
    {u"@EXTDECEL", 421},
    {u"@HIGH_CURRENT_POSITION", 422},
    {u"@HIGH_CURRENT_ANGLE", 423},
    {u"@HIGH_CURRENT_TRANS", 424},
};

// Class index 4; kinds has no table for index 3 and returns an empty span there.
constexpr VariableKind PaliskProgram[] = {
    {u"@ACTIVE", 425},
    {u"@CRC", 426},
};

// Tarvik. text ids: 436, 438-452, 454-522, 524-535
constexpr VariableKind TarvikController[] = {
    {u"@VERSION", 438},
    {u"@CURRENT_TIME", 439},
    {u"@MODE", 440},
    {u"@LOCK", 441},
    {u"@IO_DUMMY", 442},
    {u"@EMERGENCY_STOP", 443},
    {u"@DEADMAN_SW", 444},
    {u"@AUTO_ENABLE", 445},
    {u"@PROTECTIVE_STOP", 446},
    {u"@TIME", 447},
    {u"@LOGICAL_TIME", 448},
    {u"@TIME_SCALE", 449},
    {u"@BUSY_STATUS", 450},
    {u"@ERROR_CODE", 451},
    {u"@ERROR_CODE_HEX", 436},
    {u"@ERROR_DESCRIPTION", 452},
    {u"@TSR_BUSY_STATUS", 454},
    {u"@IO_ALLOC_MODE", 455},
    {u"@IO_ERROR_CODE", 456},
    {u"@NORMAL_STATUS", 457},
    {u"@SERIAL_NO", 458},
    {u"@VAR_STATIC_SIZE", 459},
    {u"@VAR_I_LEN", 460},
    {u"@VAR_F_LEN", 461},
    {u"@VAR_D_LEN", 462},
    {u"@VAR_V_LEN", 463},
    {u"@VAR_J_LEN", 464},
    {u"@VAR_P_LEN", 465},
    {u"@VAR_T_LEN", 466},
    {u"@VAR_S_LEN", 467},
    {u"@VAR_IO_LEN", 468},
    {u"I", 469},
    {u"F", 470, nullptr, true},
    {u"V", 471},
    {u"P", 472},
    {u"J", 473},
    {u"D", 474, nullptr, true},
    {u"T", 475, nullptr, true},
    {u"S", 476, nullptr, true},
    {u"IO", 477},
    {u"IOB", 478},
    {u"IOW", 479},
    {u"IOD", 480},
    {u"IOF", 481},
};

constexpr VariableKind TarvikTask[] = {
    {u"@STATUS", 482},     {u"@PRIORITY", 483}, {u"@LINE_NO", 484},
    {u"@CYCLE_TIME", 485}, {u"@START", 486},    {u"@STOP", 487},
    {u"@ELAPSED_TIME", 488}, {u"@STATUS_DETAILS", 489},
};

// Tarvik's class 2 table; its @ERROR_DESCRIPTION shares text id 452 with the controller table.
constexpr VariableKind TarvikRobot[] = {
    {u"@STATE", 490},
    {u"@EXTSPEED", 491},
    {u"@EXTACCEL", 492},
    {u"@EXTDECEL", 493},
    {u"@SPEED", 494},
    {u"@ACCEL", 495},
    {u"@DECEL", 496},
    {u"@JSPEED", 497},
    {u"@JACCEL", 498},
    {u"@JDECEL", 499},
    {u"@CURRENT_TOOL", 500},
    {u"@CURRENT_WORK", 501},
    {u"@CURRENT_POSITION", 502},
    {u"@CURRENT_ANGLE", 503},
    {u"@CURRENT_TRANS", 504},
    {u"@DEST_ANGLE", 505},
    {u"@DEST_POSITION", 506},
    {u"@DEST_TRANS", 507},
    {u"@HIGH_CURRENT_ANGLE", 508},
    {u"@HIGH_CURRENT_POSITION", 509},
    {u"@HIGH_CURRENT_TRANS", 510},
    {u"@AREAIN_ANGLE", 511},
    {u"@AREAIN_POSITION", 512},
    {u"@AREAIN_TRANS", 513},
    {u"@AREAOUT_ANGLE", 514},
    {u"@AREAOUT_POSITION", 515},
    {u"@AREAOUT_TRANS", 516},
    {u"@MOTION_TIME", 517},
    {u"@ASP_MODE", 518},
    {u"@SERVO_ON", 519},
    {u"@TYPE", 520},
    {u"@TYPE_NAME", 521},
    {u"@ERROR_CODE", 522},
    {u"@ERROR_DESCRIPTION", 452},
    {u"@BUSY_STATUS", 524},
    {u"@SYNTH_SPEED", 525},
    {u"@LOCK", 526},
    {u"@MANUAL_MOVE_MODE", 527},
    {u"@INCHING", 528},
    {u"@INCHING_JNT_DELTA", 529},
    {u"@INCHING_POS_DELTA", 530},
    {u"@INCHING_ROT_DELTA", 531},
    {u"Tool", 532},
    {u"Work", 533},
    {u"Area", 534},
};

constexpr VariableKind TarvikProgram[] = {
    {u"@CRC", 535},
};

// Separate from the tables: prefixIndex returns positions in this list, so reordering it changes
// every index it returns. "I" before "IO" does no harm, since a digit must follow the prefix
// directly.
constexpr const char16_t* Prefixes[] = {
    u"I",    u"F",    u"V",    u"P",    u"J",    u"D",    u"T",    u"S",
    u"IO",   u"TOOL", u"AREA", u"WORK", u"_ITP", u"_PAC", u"_DIO", u"_ARM",
    u"_SRV", u"_SPD", u"_VIS", u"_COM", u"WDIn", u"WDOut",
};
// Pins the count at 22, so adding or removing a prefix needs this check changed too.
static_assert(std::size(Prefixes) == 22);

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Pattern matching with backtracking over "*"; patterns are short, names are short.
bool matchFrom(QStringView name, QStringView pattern) {
    // Three pattern elements: "*" matches any run of characters (digits or not), "[0-9]" matches
    // exactly one digit, and any other character matches itself, case-sensitively.
    while (!pattern.isEmpty()) {
        if (pattern.front() == u'*') {
            const QStringView rest = pattern.mid(1);
            // Tries every split, shortest first, including an empty rest. For example, "I[0-9]*"
            // against "I12" fails at skip 0 with "2" left over and succeeds at skip 1.
            for (qsizetype skip = 0; skip <= name.size(); ++skip) {
                if (matchFrom(name.mid(skip), rest))
                    return true;
            }
            return false;
        }
        if (pattern.startsWith(u"[0-9]")) {
            if (name.isEmpty() || !isDigit(name.front()))
                return false;
            name = name.mid(1);
            pattern = pattern.mid(5);
            continue;
        }
        if (name.isEmpty() || name.front() != pattern.front())
            return false;
        name = name.mid(1);
        pattern = pattern.mid(1);
    }
    // The pattern is used up, so the match holds only when the name is used up too.
    return name.isEmpty();
}

} // namespace

RobotModel modelOfProvider(const QString& provider) {
    // Any provider other than Palisk, including an empty or unknown one, is taken as Tarvik.
    return provider.compare(QStringView(PaliskProvider), Qt::CaseInsensitive) == 0
               ? RobotModel::Palisk
               : RobotModel::Tarvik;
}

QString providerOfModel(qint32 model) {
    // Model 0 is Palisk; any other number is Tarvik.
    return QString::fromUtf16(model == 0 ? PaliskProvider : TarvikProvider);
}

bool isRobotProvider(const QString& provider) {
    return provider.compare(QStringView(PaliskProvider), Qt::CaseInsensitive) == 0 ||
           provider.compare(QStringView(TarvikProvider), Qt::CaseInsensitive) == 0;
}

std::span<const VariableKind> kinds(RobotModel model, int classIndex) {
    const bool palisk = model == RobotModel::Palisk;
    switch (classIndex) {
    case 0:
        return palisk ? std::span<const VariableKind>(PaliskController)
                      : std::span<const VariableKind>(TarvikController);
    case 1:
        return palisk ? std::span<const VariableKind>(PaliskTask)
                      : std::span<const VariableKind>(TarvikTask);
    case 2:
        return palisk ? std::span<const VariableKind>(PaliskRobot)
                      : std::span<const VariableKind>(TarvikRobot);
    case 4:
        return palisk ? std::span<const VariableKind>(PaliskProgram)
                      : std::span<const VariableKind>(TarvikProgram);
    default:
        // Index 3 and any index outside 0 to 4 have no table.
        return {};
    }
}

QStringList kindNames(RobotModel model, int classIndex, const QString& emptyEntry) {
    QStringList names;
    // EmptyClass gives a list holding only the entry the caller passes, and kinds is not
    // consulted.
    if (classIndex == EmptyClass) {
        names << emptyEntry;
        return names;
    }
    for (const VariableKind& kind : kinds(model, classIndex))
        names << QString::fromUtf16(kind.name);
    return names;
}

QString pattern(const VariableKind& kind) {
    const QString name = QString::fromUtf16(kind.name);
    if (name.startsWith(u'@'))
        return name;
    // oneDigit entries take exactly one digit, so "F[0-9]" matches "F3" but not "F12". The others
    // take a digit followed by anything, so "I[0-9]*" matches "I5" and also "I5X".
    return name + (kind.oneDigit ? QStringLiteral("[0-9]") : QStringLiteral("[0-9]*"));
}

bool matches(const QString& name, const QString& pattern) {
    return matchFrom(name, pattern);
}

const VariableKind* findKind(RobotModel model, int classIndex, const QString& varName) {
    for (const VariableKind& kind : kinds(model, classIndex)) {
        // Matching is case-sensitive, so "i5" matches no entry.
        if (matches(varName, pattern(kind)))
            return &kind;
    }
    return nullptr;
}

TextOrId information(RobotModel model, int classIndex, const QString& varName) {
    const VariableKind* kind = findKind(model, classIndex, varName);
    // An unknown name gives an empty text, not an id.
    if (!kind)
        return TextOrId(QString());
    // Fixed text takes precedence; those entries carry id 0.
    if (kind->fixedText)
        return TextOrId(QString::fromUtf16(kind->fixedText));
    return TextOrId(kind->infoId);
}

std::span<const char16_t* const> kindPrefixes() {
    return Prefixes;
}

int prefixIndex(const QString& varName) {
    int index = 0;
    for (const char16_t* prefix : Prefixes) {
        const QStringView p(prefix);
        // Needs a character after the prefix, and that character must be a digit; the prefix is
        // compared case-insensitively. For example, "io5" fails "I" (the next character is "o")
        // and returns 8 for "IO".
        if (varName.size() > p.size() && varName.startsWith(p, Qt::CaseInsensitive) &&
            isDigit(varName.at(p.size())))
            return index;
        ++index;
    }
    // Returns -1 when no prefix is followed by a digit, as with "@MODE" or a bare "I".
    return -1;
}

} // namespace pellor::RobotCatalogue
