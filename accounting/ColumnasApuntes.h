#pragma once
// The column names of the entries' headers and lines that the processes
// over them read: the entry's key, line, date, subaccount, amounts and the
// reconciliation mark.

#include <QString>

inline const QString kEJE = QStringLiteral("EJE");
inline const QString kSER = QStringLiteral("SER");
inline const QString kCOD = QStringLiteral("COD");
inline const QString kLIN = QStringLiteral("LIN");
inline const QString kFEC = QStringLiteral("FEC");
inline const QString kCTA = QStringLiteral("CTA");
inline const QString kDEB = QStringLiteral("DEB");
inline const QString kHAB = QStringLiteral("HAB");
inline const QString kPUN = QStringLiteral("PUN");
