/*
 * Writes one record per call into the budget, journal or analytic file, passing the key values,
 * the column names and the values as parallel lists. The functions share no state, so they can be
 * called in any order.
 */
#include "support/EjemploPresupuesto.h"

#include <QStringList>
#include <QVariantList>

#include "data/InsertarRegistros.h"

// Total is stored as given and not added up from Meses, so the two may differ. An empty Nombre
// becomes "Código " plus the account.
void EscribirPresupuesto(const QString& Periodo, const QString& Cuenta, const QList<double>& Meses, double Total,
                         const QString& Nombre, const QString& Grupo, int Subgrupo, const QString& Analitica) {
  QStringList campos{"NOM", "TOT", "ANALIT"};
  QVariantList valores{Nombre.isEmpty() ? QStringLiteral("Código ") + Cuenta : Nombre, Total, Analitica};
  for (int m = 1; m <= 12; ++m) {
    campos << QStringLiteral("MES%1").arg(m);
    // A list shorter than twelve is filled with 0: three amounts leave MES4 to MES12 at 0.
    valores << Meses.value(m - 1);
  }
  InsertarRegistroConCampos(450, {Periodo, Grupo, QString::number(Subgrupo), Cuenta}, campos, valores);
}

void EscribirApuntePresupuesto(const QString& Periodo, int Numero, int Linea, int Fecha, const QString& Cuenta,
                               double Debe, double Haber, int Tipo) {
  InsertarRegistroConCampos(7, {Periodo, QStringLiteral("A"), QString::number(Numero), QString::number(Linea)},
                            {"FEC", "CTA", "DEB", "HAB", "DOB", "ASITIP"}, {Fecha, Cuenta, Debe, Haber, QString(), Tipo});
}

// Subgrupo is an ordinary numeric column here, while in the budget line it is part of the key, as
// text.
void EscribirAnaliticaPresupuesto(const QString& Periodo, int Numero, int Linea, int Fecha, const QString& Cuenta,
                                  double Debe, double Haber, const QString& Grupo, int Subgrupo) {
  InsertarRegistroConCampos(25, {Periodo, QStringLiteral("A"), QString::number(Numero), QString::number(Linea)},
                            {"GRU", "SUB", "CTA", "IMPDEB", "IMPHAB", "FEC", "DOB"},
                            {Grupo, Subgrupo, Cuenta, Debe, Haber, Fecha, QString()});
}

QList<double> MesesIguales(double Importe) { return QList<double>(12, Importe); }
