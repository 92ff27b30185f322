/*
 * Looks up one period's record in an annex file by its EJE key, and one stored box of a return.
 * Each call opens its own query, and nothing is kept between calls.
 */
#include "corptax/data/AnexosImpuesto200.h"

#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/GrabacionCasillas200.h"
#include "data/Consultas.h"

QVariant LeerCampoAnexo200(int Fichero, const QString& Periodo, const QString& Campo) {
  const TConsultaAbierta c(
      AbrirConsulta(Fichero, QStringLiteral("EJE"), Campo, 0, TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo)}));
  // A query that does not open gives the same invalid value as a missing record.
  if (!c) return QVariant();
  c->First();
  if (c->Eof()) return QVariant();
  return c->FieldByName(Campo)->Value();
}

bool LeerRegistroAnexo200(int Fichero, const QString& Periodo, const QStringList& Campos, QVariantMap& Valores) {
  // Emptied first, so that no failure leaves values of an earlier call.
  Valores.clear();
  const TConsultaAbierta c(AbrirConsulta(Fichero, QStringLiteral("EJE"), Campos.join(QLatin1Char(',')), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo)}));
  if (!c) return false;
  c->First();
  if (c->Eof()) return false;
  for (const QString& k : Campos) Valores.insert(k, c->FieldByName(k)->Value());
  return true;
}

bool ExisteAnexo200(int Fichero, const QString& Periodo) {
  // Reads the key column itself, which a found record has.
  return LeerCampoAnexo200(Fichero, Periodo, QStringLiteral("EJE")).isValid();
}

double ImporteCasillaGrabada200(int Fichero, const QString& Periodo, const QString& Nombre, bool* Existe) {
  QString t;
  const bool hay = LeerCasillaGrabada(Fichero, Periodo, Nombre, t);
  // Existe tells a stored zero from a missing row, since both return 0.
  if (Existe) *Existe = hay;
  return hay ? ImporteDeTexto200(t) : 0.0;
}
