#pragma once
// The period's records of the annex files that the return's steps read
// (one record per period, key EJE the period's code, always bound): a
// missing record or column reads as 0 or the empty text, and is no error.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// Column Campo of the period's record of Fichero; invalid when there is no
// record.
QVariant LeerCampoAnexo200(int Fichero, const QString& Periodo, const QString& Campo);
// The columns Campos of the period's record of Fichero into Valores (by
// column); false, Valores emptied, when there is no record.
bool LeerRegistroAnexo200(int Fichero, const QString& Periodo, const QStringList& Campos, QVariantMap& Valores);
// Whether the period has a record in Fichero.
bool ExisteAnexo200(int Fichero, const QString& Periodo);
// The amount stored in box Nombre of the return of Periodo in Fichero
// (read as an amount; 0 when the row is missing or Fichero is 0).
double ImporteCasillaGrabada200(int Fichero, const QString& Periodo, const QString& Nombre, bool* Existe = nullptr);
