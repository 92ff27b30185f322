#include "statements/data/Borradores.h"

#include <QVariant>

#include "accounting/LibrosDiario.h"
#include "accounting/Periodos.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

namespace {

constexpr double kPesetasEuro = 166.386;

QString Relleno(int n, char c) { return QString(qMax(n, 0), QLatin1Char(c)); }

}  // namespace

TRangoBorrador RangoFilaBorrador(int Nivel, const QString& Codigo, int DigitosPlan, int DigitosAuxiliar) {
  const QString codigo = Codigo.trimmed();
  if (Nivel >= 5) return {codigo, codigo};
  const int digitos = Nivel == 4 ? DigitosAuxiliar : Nivel;
  const QString base = codigo.rightJustified(digitos, QLatin1Char('0'));
  return {base + Relleno(DigitosPlan - base.size(), '0'), base + Relleno(DigitosPlan - base.size(), '9')};
}

void TRecorridoBorrador::Sumar(const TRangoBorrador& Rango, bool IncluirPyG, bool IncluirCierre, double& Debe,
                               double& Haber, int Decimales) {
  auto redondear = [Decimales](double x) { return Decimales < 0 ? RedondearImporte(x) : Redondear(Decimales, x); };
  for (; posicion_ < apuntes_.size(); ++posicion_) {
    const TApunteBorrador& a = apuntes_.at(posicion_);
    if (a.Cuenta > Rango.Alto) return;
    if (a.Cuenta < Rango.Bajo) continue;
    const bool cuenta = (a.TipoAsiento != 4 && a.TipoAsiento != 5) || (a.TipoAsiento == 4 && IncluirPyG) ||
                        (a.TipoAsiento == 5 && IncluirCierre);
    if (!cuenta) continue;
    Debe = redondear(Debe + a.Debe);
    Haber = redondear(Haber + a.Haber);
  }
}

void PrepararComparacionBorrador(TSeleccionBorrador& s) {
  const int dia = s.Hasta % 100, mes = s.Hasta / 100 % 100;
  s.PeriodoAnterior.clear();
  int finalEjercicio = s.Hasta;
  if (LeerPeriodo(s.Periodo)) {
    s.MonedaActual = PeriodoActual().Moneda;
    s.PeriodoAnterior = PeriodoActual().PeriodoAnterior.trimmed();
    finalEjercicio = PeriodoActual().FechaFinal;
  }
  int ano = 0, inicio = 0;
  s.MonedaAnterior = s.MonedaActual;
  if (!s.PeriodoAnterior.isEmpty() && LeerPeriodo(s.PeriodoAnterior)) {
    s.MonedaAnterior = PeriodoActual().Moneda;
    ano = PeriodoActual().AnoInicial;
    inicio = PeriodoActual().FechaInicial;
  }
  s.InicioAnterior = s.Estado == TEstadoBorrador::PerdidasGanancias
                         ? ano * 10000 + s.Desde / 100 % 100 * 100 + s.Desde % 100
                         : inicio;
  s.FinalAnterior = s.AnteriorCompleto ? ano * 10000 + finalEjercicio % 10000 : ano * 10000 + mes * 100 + dia;
}

TCadenaFiltro CondicionApuntesBorrador(TEstadoBorrador Estado, const QString& Periodo, int Desde, int Hasta,
                                       int DigitosPlan, int Doble) {
  TCadenaFiltro f;
  f << Igual(QStringLiteral("EJE"), Periodo) << MayorIgual(QStringLiteral("FEC"), Desde)
    << MenorIgual(QStringLiteral("FEC"), Hasta);
  const QString seis = QStringLiteral("6") + Relleno(DigitosPlan - 1, '0');
  if (Estado == TEstadoBorrador::PerdidasGanancias)
    f << MayorIgual(QStringLiteral("CTA"), seis)
      << MenorIgual(QStringLiteral("CTA"), QStringLiteral("7") + Relleno(DigitosPlan - 1, '9'));
  else
    f << Menor(QStringLiteral("CTA"), seis);
  if (const std::optional<TCondicion> d = CondicionDoble(Doble, TLecturaDoble::Pantalla)) f << *d;
  return f;
}

QList<TApunteBorrador> LeerApuntesBorrador(const TCadenaFiltro& Condicion) {
  const QString orden = QStringLiteral("CTA");
  const QString campos = QStringLiteral("CTA,ASITIP,FEC,DEB,HAB");
  QList<TApunteBorrador> r;
  TResultadoSQL q;
  if (LeerConsultaDirecta(7, orden, campos, 0, Condicion, q)) {
    const int cta = q.Columnas.indexOf(QStringLiteral("CTA")), tip = q.Columnas.indexOf(QStringLiteral("ASITIP"));
    const int deb = q.Columnas.indexOf(QStringLiteral("DEB")), hab = q.Columnas.indexOf(QStringLiteral("HAB"));
    r.reserve(q.Filas.size());
    for (const QVariantList& v : q.Filas)
      r.append({v.value(cta).toString().trimmed(), v.value(tip).toInt(), v.value(deb).toDouble(),
                v.value(hab).toDouble()});
    return r;
  }
  const TConsultaAbierta c(AbrirConsulta(7, orden, campos, 0, Condicion));
  if (c)
    for (c->First(); !c->Eof(); c->Next())
      r.append({c->FieldByName(QStringLiteral("CTA"))->AsString().trimmed(),
                static_cast<int>(c->FieldByName(QStringLiteral("ASITIP"))->AsInteger()),
                c->FieldByName(QStringLiteral("DEB"))->AsFloat(), c->FieldByName(QStringLiteral("HAB"))->AsFloat()});
  return r;
}

TCadenaFiltro CondicionFilasBorrador(TEstadoBorrador Estado, int Nivel) {
  const QString columna = Nivel == 1 ? QStringLiteral("COD") : QStringLiteral("GRU");
  if (Estado == TEstadoBorrador::PerdidasGanancias)
    return TCadenaFiltro{Igual(columna, 6) || Igual(columna, 7)};
  return TCadenaFiltro{Distinto(columna, 6), Distinto(columna, 7)};
}

int FicheroNivelBorrador(int Nivel, int AnoInicial) {
  const TFicherosPlan p = FicherosPlanPeriodo(AnoInicial);
  switch (Nivel) {
    case 1: return p.Grupos;
    case 2: return p.Subgrupos;
    case 3: return p.Cuentas;
    case 4: return p.Auxiliares;
    default: return p.Subcuentas;
  }
}

double ConvertirAnteriorBorrador(double Importe, int MonedaActual, int MonedaAnterior) {
  if (MonedaActual == MonedaAnterior) return Importe;
  if (MonedaActual == 2) return Redondear(2, Importe / kPesetasEuro);
  return Redondear(0, Importe * kPesetasEuro);
}

bool FilaBorradorVisible(const TSeleccionBorrador& s, double Debe, double Haber, double DebeAnterior,
                         double HaberAnterior) {
  if (!s.Comparativo) {
    if (Debe == 0 && Haber == 0) return false;
    return s.Saldos0 || RedondearImporte(Debe - Haber) != 0;
  }
  if (Debe == 0 && Haber == 0 && DebeAnterior == 0 && HaberAnterior == 0) return false;
  return s.Saldos0 || RedondearImporte(Debe - Haber) != 0 || RedondearImporte(DebeAnterior - HaberAnterior) != 0;
}

int MesVariacionBorrador(int Hasta) {
  const int dia = Hasta % 100, mes = Hasta / 100 % 100, ano = Hasta / 10000;
  return dia == DiasMes(mes, ano) ? mes : mes - 1;
}

double VariacionExistenciasBorrador(const QList<TExistenciaBorrador>& Filas, int Mes, bool Euros) {
  double v = 0;
  if (Mes < 0 || Mes > 12) return v;
  for (const TExistenciaBorrador& f : Filas) {
    const double valor = f.Meses.at(Mes);
    double fila = 0;
    if (valor != 0) {
      fila = RedondearImporte(valor - f.Inicial);
      if (Euros) fila = Redondear(2, fila / kPesetasEuro);
    }
    // Converted rows keep their cents: rounding them in the period's
    // pesetas would drop what the conversion gave.
    v = Euros ? Redondear(2, v + fila) : RedondearImporte(v + fila);
  }
  return v;
}

QList<TExistenciaBorrador> LeerExistenciasBorrador(const QString& Periodo) {
  QString campos = QStringLiteral("EXI0");
  for (int m = 1; m <= 12; ++m) campos += QStringLiteral(",EXI") + QString::number(m);
  QList<TExistenciaBorrador> r;
  const TCadenaFiltro f{Igual(QStringLiteral("EJE"), Periodo)};
  TResultadoSQL q;
  if (LeerConsultaDirecta(16, QStringLiteral("SUB"), campos, 0, f, q)) {
    for (const QVariantList& v : q.Filas) {
      TExistenciaBorrador e;
      e.Inicial = v.value(q.Columnas.indexOf(QStringLiteral("EXI0"))).toDouble();
      e.Meses[0] = e.Inicial;
      for (int m = 1; m <= 12; ++m)
        e.Meses[m] = v.value(q.Columnas.indexOf(QStringLiteral("EXI") + QString::number(m))).toDouble();
      r << e;
    }
    return r;
  }
  const TConsultaAbierta c(AbrirConsulta(16, QStringLiteral("SUB"), campos, 0, f));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) {
      TExistenciaBorrador e;
      e.Inicial = c->FieldByName(QStringLiteral("EXI0"))->AsFloat();
      e.Meses[0] = e.Inicial;
      for (int m = 1; m <= 12; ++m) e.Meses[m] = c->FieldByName(QStringLiteral("EXI") + QString::number(m))->AsFloat();
      r << e;
    }
  return r;
}

void TBorrador::Iniciar(const TSeleccionBorrador& Seleccion) {
  QList<TApunteBorrador> anteriores;
  if (Seleccion.Comparativo)
    anteriores = LeerApuntesBorrador(CondicionApuntesBorrador(Seleccion.Estado, Seleccion.PeriodoAnterior,
                                                              Seleccion.InicioAnterior, Seleccion.FinalAnterior,
                                                              Seleccion.DigitosPlan, Seleccion.Doble));
  Iniciar(Seleccion,
          LeerApuntesBorrador(CondicionApuntesBorrador(Seleccion.Estado, Seleccion.Periodo, Seleccion.Desde,
                                                       Seleccion.Hasta, Seleccion.DigitosPlan, Seleccion.Doble)),
          std::move(anteriores));
}

void TBorrador::Iniciar(const TSeleccionBorrador& Seleccion, QList<TApunteBorrador> Apuntes,
                        QList<TApunteBorrador> ApuntesAnteriores) {
  seleccion_ = Seleccion;
  actual_ = TRecorridoBorrador(std::move(Apuntes));
  anterior_ = TRecorridoBorrador(std::move(ApuntesAnteriores));
  TotalDebe = TotalHaber = TotalDebeAnterior = TotalHaberAnterior = 0;
  Variacion = VariacionAnterior = 0;
}

bool TBorrador::Fila(const QString& Codigo, TFilaBorrador& f) {
  f.Codigo = Codigo.trimmed();
  f.Debe = f.Haber = f.DebeAnterior = f.HaberAnterior = 0;
  const TRangoBorrador rango =
      RangoFilaBorrador(seleccion_.Nivel, f.Codigo, seleccion_.DigitosPlan, seleccion_.DigitosAuxiliar);
  actual_.Sumar(rango, seleccion_.IncluirPyG, seleccion_.IncluirCierre, f.Debe, f.Haber);
  if (seleccion_.Comparativo) {
    // The previous year's lines are summed in its own currency (cents for
    // euros) before they are converted.
    const int decimales = seleccion_.MonedaActual == seleccion_.MonedaAnterior ? -1
                          : seleccion_.MonedaAnterior == 1                    ? 0
                                                                             : 2;
    anterior_.Sumar(rango, seleccion_.IncluirPyG, seleccion_.IncluirCierre, f.DebeAnterior, f.HaberAnterior,
                    decimales);
    f.DebeAnterior = ConvertirAnteriorBorrador(f.DebeAnterior, seleccion_.MonedaActual, seleccion_.MonedaAnterior);
    f.HaberAnterior = ConvertirAnteriorBorrador(f.HaberAnterior, seleccion_.MonedaActual, seleccion_.MonedaAnterior);
  }
  if (!FilaBorradorVisible(seleccion_, f.Debe, f.Haber, f.DebeAnterior, f.HaberAnterior)) return false;
  TotalDebe = RedondearImporte(TotalDebe + f.Debe);
  TotalHaber = RedondearImporte(TotalHaber + f.Haber);
  TotalDebeAnterior = RedondearImporte(TotalDebeAnterior + f.DebeAnterior);
  TotalHaberAnterior = RedondearImporte(TotalHaberAnterior + f.HaberAnterior);
  return true;
}

void TBorrador::CalcularVariacion() {
  CalcularVariacion(LeerExistenciasBorrador(seleccion_.Periodo),
                    seleccion_.Comparativo ? LeerExistenciasBorrador(seleccion_.PeriodoAnterior)
                                           : QList<TExistenciaBorrador>());
}

void TBorrador::CalcularVariacion(const QList<TExistenciaBorrador>& Actual,
                                  const QList<TExistenciaBorrador>& Anterior) {
  const int mes = MesVariacionBorrador(seleccion_.Hasta);
  const bool euros = seleccion_.Moneda == 2;
  Variacion = VariacionExistenciasBorrador(Actual, mes, euros);
  VariacionAnterior = seleccion_.Comparativo ? VariacionExistenciasBorrador(Anterior, mes, euros) : 0;
}

double TBorrador::Diferencia(double Debe, double Haber) const {
  const double d = seleccion_.Estado == TEstadoBorrador::PerdidasGanancias ? Haber - Debe : Debe - Haber;
  return seleccion_.Moneda == 2 ? Redondear(2, d) : RedondearImporte(d);
}

double TBorrador::DiferenciaTotal(double Debe, double Haber) const {
  if (seleccion_.Estado == TEstadoBorrador::PerdidasGanancias) return RedondearImporte(Haber - Debe);
  return seleccion_.Moneda == 2 ? Redondear(2, Debe - Haber) : RedondearImporte(Debe - Haber);
}

QList<TFilaBorrador> CalcularBorrador(TBorrador& Borrador, const TSeleccionBorrador& Seleccion) {
  Borrador.Iniciar(Seleccion);
  QList<TFilaBorrador> r;
  const int ano = LeerPeriodo(Seleccion.Periodo) ? PeriodoActual().AnoInicial : Seleccion.Desde / 10000;
  const int fichero = FicheroNivelBorrador(Seleccion.Nivel, ano);
  const TConsultaAbierta c(AbrirConsulta(fichero, QStringLiteral("COD"), QStringLiteral("COD,NOM"), 0,
                                         CondicionFilasBorrador(Seleccion.Estado, Seleccion.Nivel)));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) {
      TFilaBorrador f;
      if (!Borrador.Fila(c->FieldByName(QStringLiteral("COD"))->AsString(), f)) continue;
      f.Nombre = c->FieldByName(QStringLiteral("NOM"))->AsString().trimmed();
      r << f;
    }
  if (Seleccion.Estado == TEstadoBorrador::PerdidasGanancias) Borrador.CalcularVariacion();
  return r;
}
