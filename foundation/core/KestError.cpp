// SPDX-License-Identifier: MIT
#include "foundation/core/KestError.h"

#include "ProductInfo.h"

namespace KestControls {

// Builds an error from a number and fills an empty description or source with a default. The
// description is worked out twice because the base class is initialised before the members: what()
// gets it as UTF-8, Description() as a QString, and both say the same. standardDescription() can
// be called this early because it is static and uses no member.
KestError::KestError(int32_t number, const QString& description, const QString& source)
    : std::runtime_error((description.isEmpty() ? standardDescription(number) : description).toStdString())
    , m_number(number)
    , m_description(description.isEmpty() ? standardDescription(number) : description)
    , m_source(source.isEmpty() ? QStringLiteral(KESTCONTROLS_PRODUCT_NAME) : source)
{
}

// Looks up the number alone, with no state, so it may be used without raising an error.
QString KestError::standardDescription(int32_t number)
{
    switch (number) {
    case ErrorNumber::InvalidProcedureCall:
        return QStringLiteral("Invalid procedure call or argument");
    case ErrorNumber::Overflow:
        return QStringLiteral("Overflow");
    case ErrorNumber::DivisionByZero:
        return QStringLiteral("Division by zero");
    case ErrorNumber::TypeMismatch:
        return QStringLiteral("Type mismatch");
    case ErrorNumber::FileNotFound:
        return QStringLiteral("File not found");
    case ErrorNumber::PathFileAccessError:
        return QStringLiteral("Path/File access error");
    case ErrorNumber::ResourceNotFound:
        return QStringLiteral("Resource not found");
    case ErrorNumber::InvalidPropertyValue:
        return QStringLiteral("Invalid Property Value");
    case ErrorNumber::ReadOnlyAtRunTime:
        return QStringLiteral("Property is read-only at run time");
    case ErrorNumber::InvalidPicture:
        return QStringLiteral("Invalid picture");
    // Catches every number not listed, zero and negative ones included, so the result is never
    // empty and the constructor always has a text.
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

} // namespace KestControls
