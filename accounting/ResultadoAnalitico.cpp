#include "accounting/ResultadoAnalitico.h"

#include <QHash>
#include <QMap>
#include <tuple>

#include "accounting/CondicionesContables.h"
#include "accounting/LibrosDiario.h"
#include "accounting/ParametrosEmpresa.h"
#include "common/FuncionesFechas.h"
#include "data/ColumnasConsulta.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"

const char* const kDigitosResultadoFuera = "El número de dígitos debe estar entre 1 y 12";
const char* const kFaltaPeriodoResultado = "Debe indicar el periodo contable para realizar el listado";

namespace {

using columnas::Texto;
using columnas::Real;

using TClaveFila = std::tuple<QString, int, QString>;

struct TLineaReparto {
  QString Grupo;
  int Subgrupo = 0;
  double Porcentaje = 0.0;
};

// Adds an amount pair to the row of the key, creating it with the name.
void Sumar(QMap<TClaveFila, TFilaResultado>& Filas, const TClaveFila& Clave, const QString& Nombre, double Debe,
           double Haber) {
  auto it = Filas.find(Clave);
  if (it == Filas.end()) {
    TFilaResultado f;
    f.Grupo = std::get<0>(Clave);
    f.Subgrupo = std::get<1>(Clave);
    f.Cuenta = std::get<2>(Clave);
    f.Nombre = Nombre;
    f.Debe = Debe;
    f.Haber = Haber;
    f.Saldo = RedondearImporte(Debe - Haber);
    Filas.insert(Clave, f);
    return;
  }
  it->Debe = RedondearImporte(it->Debe + Debe);
  it->Haber = RedondearImporte(it->Haber + Haber);
  it->Saldo = RedondearImporte(it->Debe - it->Haber);
}

}  // namespace

int FicheroSubcuentasResultado(int Fichero) { return Fichero == 5 ? 5 : 415; }

QString CampoNombreSubcuenta(int F) { return QStringLiteral("NOM_%1_CTA").arg(FicheroSubcuentasResultado(F)); }
QString CampoGrupoSubcuenta(int F) { return QStringLiteral("GRU_%1_CTA").arg(FicheroSubcuentasResultado(F)); }

TCadenaFiltro FiltroResultadoExplotacion(const TSeleccionResultado& s) {
  const QString kGRU = QStringLiteral("GRU");
  const QString kTABREP = QStringLiteral("TABREP");
  TCadenaFiltro f;
  f << MayorIgual(QStringLiteral("FEC"), s.FechaInicial) << MenorIgual(QStringLiteral("FEC"), s.FechaFinal);
  const QString tabla = s.Tabla.trimmed();
  const QString grupo = s.Grupo.trimmed();
  if (!tabla.isEmpty()) {
    f << Igual(kTABREP, tabla);
  } else if (!grupo.isEmpty()) {
    // The group's own lines and every line spread by a table.
    const TCondicion conTabla("(TABREP<>'' AND TABREP<>' ')"_sql);
    if (s.Subgrupo == 0)
      f << (Igual(kGRU, grupo) || conTabla);
    else
      f << ((Igual(kGRU, grupo) && Igual(QStringLiteral("SUB"), s.Subgrupo)) || conTabla);
  }
  if (!s.Serie.trimmed().isEmpty()) f << Igual(QStringLiteral("SER"), s.Serie.trimmed());
  if (const auto d = CondicionDoble(s.Doble, TLecturaDoble::Listado)) f << *d;
  if (s.SoloGI) {
    const QString g = CampoGrupoSubcuenta(s.FicheroSubcuentas);
    f << (Igual(g, 6) || Igual(g, 7));
  }
  return f;
}

TResultadoExplotacion CalcularResultadoExplotacion(const TSeleccionResultado& s,
                                                   const std::function<bool(const QString&)>& Progreso) {
  TResultadoExplotacion r;
  if (s.Digitos < 1 || s.Digitos > 12) {
    r.Error = QString::fromUtf8(kDigitosResultadoFuera);
    return r;
  }
  const TParametrosActual& p = ParametrosActual();
  const QString nombreSub = CampoNombreSubcuenta(s.FicheroSubcuentas);
  const QString grupoSub = CampoGrupoSubcuenta(s.FicheroSubcuentas);
  const QString grupo = s.Grupo.trimmed();

  // The names of the accounts at the level chosen, read once each.
  QHash<QString, QString> nombres;
  const auto nombreNivel = [&](const QString& Codigo, const QString& DeLinea) -> QString {
    int fichero = 0;
    if (s.Digitos == 1) fichero = 411;
    else if (s.Digitos == 2) fichero = 412;
    else if (s.Digitos == 3) fichero = 413;
    else if (s.Digitos == p.DigitosAuxiliar) fichero = 449;
    else if (s.Digitos == p.DigitosPlan) return DeLinea;
    if (fichero == 0) return QString();
    const auto it = nombres.constFind(Codigo);
    if (it != nombres.constEnd()) return it.value();
    bool ok = false;
    const qint64 numero = Codigo.toLongLong(&ok);
    QString nombre;
    if (ok) {
      const TConsultaAbierta c(AbrirConsulta(fichero, QStringLiteral("COD"), QStringLiteral("NOM"), 0,
                                             {Igual(QStringLiteral("COD"), numero)}));
      if (c && !c->Eof()) nombre = Texto(c.get(), QStringLiteral("NOM"));
    }
    nombres.insert(Codigo, nombre);
    return nombre;
  };

  // The lines of each distribution table, read once for the run.
  QHash<QString, QList<TLineaReparto>> tablas;
  const auto lineasTabla = [&](const QString& Tabla) -> const QList<TLineaReparto>& {
    auto it = tablas.find(Tabla);
    if (it != tablas.end()) return it.value();
    TCadenaFiltro f{Igual(QStringLiteral("COD"), Tabla)};
    if (!grupo.isEmpty()) f << Igual(QStringLiteral("GRU"), grupo);
    if (s.Subgrupo != 0) f << Igual(QStringLiteral("SUB"), s.Subgrupo);
    QList<TLineaReparto> l;
    const TConsultaAbierta c(AbrirConsulta(44, QStringLiteral("COD,LIN"), QStringLiteral("GRU,SUB,POR"), 0, f));
    if (c)
      for (c->First(); !c->Eof(); c->Next())
        l.append({Texto(c.get(), QStringLiteral("GRU")), static_cast<int>(c->FieldByName(QStringLiteral("SUB"))->AsInteger()),
                  Real(c.get(), QStringLiteral("POR"))});
    return tablas.insert(Tabla, l).value();
  };

  QMap<TClaveFila, TFilaResultado> filas;
  // One pass over the lines by date (the file's date index).
  const TConsultaAbierta c(AbrirConsulta(
      25, QStringLiteral("FEC,SER,COD,LIN,EJE"),
      nombreSub + QStringLiteral(",CTA,FEC,GRU,SUB,IMPDEB,IMPHAB,TABREP,") + grupoSub, 0, FiltroResultadoExplotacion(s)));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) {
      const QString cuenta = Texto(c.get(), QStringLiteral("CTA")).left(s.Digitos);
      if (Progreso &&
          Progreso(QStringLiteral("Fecha: ") +
                   FechaATexto(static_cast<double>(c->FieldByName(QStringLiteral("FEC"))->AsInteger())))) {
        r.Cancelado = true;
        return r;
      }
      const QString nombre = nombreNivel(cuenta, Texto(c.get(), nombreSub));
      const double debe = Real(c.get(), QStringLiteral("IMPDEB"));
      const double haber = Real(c.get(), QStringLiteral("IMPHAB"));
      const QString tabla = Texto(c.get(), QStringLiteral("TABREP"));
      if (tabla.isEmpty()) {
        Sumar(filas,
              {Texto(c.get(), QStringLiteral("GRU")), static_cast<int>(c->FieldByName(QStringLiteral("SUB"))->AsInteger()),
               cuenta},
              nombre, debe, haber);
        continue;
      }
      for (const TLineaReparto& l : lineasTabla(tabla))
        Sumar(filas, {l.Grupo, l.Subgrupo, cuenta}, nombre, RedondearImporte(debe * l.Porcentaje / 100.0),
              RedondearImporte(haber * l.Porcentaje / 100.0));
    }
  for (auto it = filas.begin(); it != filas.end(); ++it) r.Filas << *it;
  return r;
}

QString TituloResultadoAnalitico(int FechaInicial, int FechaFinal) {
  return QStringLiteral("Resultado analítica del ") + FechaATexto(FechaInicial) + QStringLiteral(" al ") +
         FechaATexto(FechaFinal);
}

QString TituloDiarioAnalitico(int FechaInicial, int FechaFinal) {
  return QStringLiteral("Movimientos analítica del ") + FechaATexto(FechaInicial) + QStringLiteral(" al ") +
         FechaATexto(FechaFinal);
}

TCadenaFiltro FiltroDiarioAnalitico(const TSeleccionDiarioAnalitico& s) {
  TCadenaFiltro f;
  f << MayorIgual(QStringLiteral("FEC"), s.FechaInicial) << MenorIgual(QStringLiteral("FEC"), s.FechaFinal);
  if (!s.Serie.trimmed().isEmpty()) f << Igual(QStringLiteral("SER"), s.Serie.trimmed());
  if (const auto d = CondicionDoble(s.Doble, TLecturaDoble::Listado)) f << *d;
  if (!s.GastosIngresos.trimmed().isEmpty()) f << Igual(QStringLiteral("CTA"), s.GastosIngresos.trimmed());
  if (!s.ClienteProveedor.trimmed().isEmpty()) f << Igual(QStringLiteral("CLIPRO"), s.ClienteProveedor.trimmed());
  const QString grupo = s.Grupo.trimmed();
  if (!grupo.isEmpty()) {
    f << Igual(QStringLiteral("GRU"), grupo);
    if (s.Subgrupo != 0) f << Igual(QStringLiteral("SUB"), s.Subgrupo);
  }
  if (!s.Tabla.trimmed().isEmpty()) f << Igual(QStringLiteral("TABREP"), s.Tabla.trimmed());
  switch (s.Agrupacion) {
    case 2: f << TCondicion("(GRU<>'' AND GRU<>' ')"_sql); break;
    case 3: f << TCondicion("(GRU<>'' AND GRU<>' ')"_sql) << TCondicion("SUB<>0"_sql); break;
    case 4: f << TCondicion("(TABREP<>'' AND TABREP<>' ')"_sql); break;
    default: break;
  }
  return f;
}

QString OrdenDiarioAnalitico(int Agrupacion, int Ordenacion) {
  const bool documento = Ordenacion == 2;
  // The rest of the key after the order, so that ties come back alike on
  // every engine.
  switch (Agrupacion) {
    case 2: return documento ? QStringLiteral("GRU,SER,COD,EJE,LIN") : QStringLiteral("GRU,FEC,SER,COD,EJE,LIN");
    case 3:
      return documento ? QStringLiteral("GRU,SUB,SER,COD,EJE,LIN") : QStringLiteral("GRU,SUB,FEC,SER,COD,EJE,LIN");
    case 4:
      return documento ? QStringLiteral("TABREP,SER,COD,EJE,LIN") : QStringLiteral("TABREP,FEC,SER,COD,EJE,LIN");
    default: return documento ? QStringLiteral("SER,COD,EJE,LIN") : QStringLiteral("FEC,SER,COD,EJE,LIN");
  }
}

int ColumnaSerieDiarioAnalitico(int Agrupacion) {
  switch (Agrupacion) {
    case 2:
    case 4: return 2;
    case 3: return 3;
    default: return 1;
  }
}

QString DocumentoAnalitico(const QString& Serie, qint64 Documento) {
  return Serie.trimmed() + QStringLiteral(".") + QString::number(Documento);
}
