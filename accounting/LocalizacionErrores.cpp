#include "accounting/LocalizacionErrores.h"

#include <QMap>
#include <QSet>
#include <cmath>

#include "accounting/ColumnasApuntes.h"
#include "accounting/VentanaProceso.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/ColumnasConsulta.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"

const char* const kDefinicionErrores = "I_COD*,S25_DOC,I_FEC,S80_ERR";

namespace {

// The generated entries (kinds 7, 8 and 9) are left out; a line whose
// header is missing stays in.
constexpr TTextoSQL kSinGeneradosLineas =
    "(ASITIP_6_EJE_SER_COD IS NULL OR (ASITIP_6_EJE_SER_COD<>7 AND ASITIP_6_EJE_SER_COD<>8 AND "
    "ASITIP_6_EJE_SER_COD<>9))"_sql;
constexpr TTextoSQL kSinGeneradosCabeceras = "(ASITIP IS NULL OR (ASITIP<>7 AND ASITIP<>8 AND ASITIP<>9))"_sql;
constexpr TTextoSQL kFacturas = "(ASITIP_6_EJE_SER_COD=1 OR ASITIP_6_EJE_SER_COD=2)"_sql;

using columnas::Texto;
using columnas::EnteroLargo;
using columnas::Real;

// "Serie.Número" of the row's entry.
QString Documento(TDataSet* c) { return Texto(c, kSER) + QLatin1Char('.') + QString::number(EnteroLargo(c, kCOD)); }
// The entry a row belongs to, to tell where one ends.
QString ClaveAsiento(TDataSet* c) {
  return Texto(c, kEJE) + QChar(0x00FF) + Texto(c, kSER) + QChar(0x00FF) + QString::number(EnteroLargo(c, kCOD));
}
QString LineaProgreso(int Fecha, const QString& Doc) {
  return QStringLiteral("Fecha: ") + FechaATexto(Fecha) + QStringLiteral(" Documento: ") + Doc;
}
bool NoCero(double Importe) { return RedondearImporte(Importe) != 0.0; }

// Walks the lines of c entry by entry: at the first line of an entry
// Cerrar closes the entry before (when there was one) and Abrir opens this
// one with its document and date (true stops the walk, the last entry
// left open); every line then goes to Linea; Cerrar closes the last entry.
template <class FAbrir, class FLinea, class FCerrar>
void RecorrerAsientos(TDataSet* c, FAbrir Abrir, FLinea Linea, FCerrar Cerrar) {
  QString actual;
  bool hay = false;
  for (c->First(); !c->Eof(); c->Next()) {
    const QString clave = ClaveAsiento(c);
    if (!hay || clave != actual) {
      if (hay) Cerrar();
      hay = true;
      actual = clave;
      if (Abrir(Documento(c), static_cast<int>(EnteroLargo(c, kFEC)))) return;
    }
    Linea();
  }
  if (hay) Cerrar();
}

}  // namespace

TClientDataSet* CrearListaErrores() {
  TClientDataSet* t = CrearTablaMemoria(QStringLiteral("Errores"), QString::fromLatin1(kDefinicionErrores));
  t->CreateDataSet();
  return t;
}

void TLocalizacionErrores::Anotar(const QString& Doc, int Fecha, const QString& Mensaje) {
  ++Errores;
  FicheroErrores->Insert();
  FicheroErrores->FieldByName(kCOD)->setAsInteger(Errores);
  FicheroErrores->FieldByName(QStringLiteral("DOC"))->setAsString(Doc.left(25));
  FicheroErrores->FieldByName(kFEC)->setAsInteger(Fecha);
  FicheroErrores->FieldByName(QStringLiteral("ERR"))->setAsString(Mensaje.left(80));
  FicheroErrores->Post();
}

bool TLocalizacionErrores::Progreso(const QString& Linea) {
  if (ActualizarMensajeProceso(Linea)) HayError = true;
  return HayError;
}

void TLocalizacionErrores::Ejecutar() {
  struct TBusqueda {
    bool Pedida;
    void (TLocalizacionErrores::*Metodo)();
  };
  const TBusqueda busquedas[] = {{p.Descuadres, &TLocalizacionErrores::BuscarDescuadres},
                                 {p.Borradas, &TLocalizacionErrores::BuscarSubcuentasBorradas},
                                 {p.LibroIVA, &TLocalizacionErrores::BuscarDescuadresIVA},
                                 {p.Decimales, &TLocalizacionErrores::BuscarDecimales},
                                 {p.GastosExplotacion, &TLocalizacionErrores::BuscarGastosExplotacion},
                                 {p.IngresosExplotacion, &TLocalizacionErrores::BuscarIngresosExplotacion},
                                 {true, &TLocalizacionErrores::BuscarErroresInternos}};
  for (const TBusqueda& b : busquedas) {
    if (HayError) return;
    if (b.Pedida) (this->*b.Metodo)();
  }
}

namespace {

// The dates (an empty one is 0, as typed) and the series when given.
TCadenaFiltro FiltroBasico(const TPeticionErrores& p) {
  TCadenaFiltro f;
  f << MayorIgual(kFEC, p.FechaInicial) << MenorIgual(kFEC, p.FechaFinal);
  if (!p.Serie.isEmpty()) f << Igual(kSER, p.Serie);
  return f;
}

}  // namespace

TCadenaFiltro FiltroLineasSinGenerados(const TPeticionErrores& p) {
  TCadenaFiltro f(kSinGeneradosLineas);
  f.Anadir(FiltroBasico(p));
  return f;
}

void TLocalizacionErrores::BuscarDescuadres() {
  const TVentanaProceso ventana(QStringLiteral("Buscando Asientos descuadrados"), true);
  const TConsultaAbierta c(AbrirConsulta(7, QStringLiteral("EJE,FEC,SER,COD,LIN"), QStringLiteral("DEB,HAB"), 0,
                                         FiltroLineasSinGenerados(p)));
  if (!c) return;
  QString doc;
  int fecha = 0;
  double debe = 0, haber = 0;
  RecorrerAsientos(
      c.get(),
      [&](const QString& Doc, int Fecha) {
        doc = Doc;
        fecha = Fecha;
        debe = haber = 0;
        return Progreso(LineaProgreso(fecha, doc));
      },
      [&] {
        debe = RedondearImporte(debe + Real(c.get(), kDEB));
        haber = RedondearImporte(haber + Real(c.get(), kHAB));
      },
      [&] {
        if (NoCero(debe - haber)) Anotar(doc, fecha, QStringLiteral("El documento contable está descuadrado"));
      });
}

void TLocalizacionErrores::BuscarSubcuentasBorradas() {
  const TVentanaProceso ventana(QStringLiteral("Buscando subcuentas borradas"), true);
  const QString enlazado = p.FicheroSubcuentas == 415 ? QStringLiteral("COD_415_CTA") : QStringLiteral("COD_5_CTA");
  const TConsultaAbierta c(AbrirConsulta(7, QStringLiteral("EJE,FEC,SER,COD,LIN"), kCTA + QLatin1Char(',') + enlazado,
                                         0, FiltroLineasSinGenerados(p)));
  if (!c) return;
  RecorrerAsientos(
      c.get(), [&](const QString& Doc, int Fecha) { return Progreso(LineaProgreso(Fecha, Doc)); },
      [&] {
        const int fecha = static_cast<int>(EnteroLargo(c.get(), kFEC));
        const QString cuenta = Texto(c.get(), kCTA);
        if (cuenta.isEmpty())
          Anotar(Documento(c.get()), fecha, QStringLiteral("Apunte sin subcuenta"));
        else if (Texto(c.get(), enlazado).isEmpty())
          Anotar(Documento(c.get()), fecha, QStringLiteral("Subcuenta ") + cuenta + QStringLiteral(" inexistente"));
      },
      [] {});
}

void TLocalizacionErrores::BuscarDescuadresIVA() {
  const TVentanaProceso ventana(QStringLiteral("Buscando descuadres del registro de I.V.A."), true);
  TCadenaFiltro f = FiltroBasico(p);
  f << TCondicion(kFacturas);
  const TConsultaAbierta c(AbrirConsulta(
      7, QStringLiteral("EJE,FEC,SER,COD,LIN"),
      QStringLiteral("CTA,DEB,HAB,CLIPRO_6_EJE_SER_COD,TOTFAC_6_EJE_SER_COD,ASITIP_6_EJE_SER_COD"), 0, f));
  if (!c) return;
  QString doc, tercero;
  int fecha = 0;
  qlonglong tipo = 0;
  double total = 0, suma = 0;
  bool conTercero = false;
  RecorrerAsientos(
      c.get(),
      [&](const QString& Doc, int Fecha) {
        doc = Doc;
        fecha = Fecha;
        tercero = Texto(c.get(), QStringLiteral("CLIPRO_6_EJE_SER_COD"));
        total = Real(c.get(), QStringLiteral("TOTFAC_6_EJE_SER_COD"));
        tipo = EnteroLargo(c.get(), QStringLiteral("ASITIP_6_EJE_SER_COD"));
        suma = 0;
        conTercero = false;
        return Progreso(LineaProgreso(fecha, doc));
      },
      [&] {
        if (Texto(c.get(), kCTA) != tercero) return;
        conTercero = true;
        const double importe = Real(c.get(), kDEB) - Real(c.get(), kHAB);
        suma = RedondearImporte(suma + (tipo == 1 ? importe : -importe));
      },
      [&] {
        if (!conTercero)
          Anotar(doc, fecha,
                 QStringLiteral("El Cliente/Proveedor del registro de I.V.A. no coincide con el del asiento"));
        else if (NoCero(suma) && NoCero(total - suma))
          Anotar(doc, fecha, QStringLiteral("No coincide el total factura de asiento con el del registro de I.V.A."));
      });
}

void TLocalizacionErrores::BuscarDecimales() {
  const TVentanaProceso ventana(QStringLiteral("Buscando apuntes con más de dos decimales"), true);
  const TConsultaAbierta c(
      AbrirConsulta(7, QStringLiteral("EJE,SER,COD,LIN"), QStringLiteral("FEC,DEB,HAB"), 0, FiltroBasico(p)));
  if (!c) return;
  auto conDecimales = [](double v) { return std::fabs(v - Redondear(2, v)) > 1e-9; };
  for (c->First(); !c->Eof(); c->Next()) {
    const int fecha = static_cast<int>(EnteroLargo(c.get(), kFEC));
    const QString doc = Documento(c.get());
    if (Progreso(LineaProgreso(fecha, doc))) return;
    if (conDecimales(Real(c.get(), kDEB)) || conDecimales(Real(c.get(), kHAB)))
      Anotar(doc, fecha, QStringLiteral("Apunte con más de dos decimales"));
  }
}

void TLocalizacionErrores::BuscarGastosExplotacion() {
  BuscarExplotacion(QLatin1Char('6'),
                    QStringLiteral("No se ha asignado todo el importe del gasto a explotación a la cuenta "));
}

void TLocalizacionErrores::BuscarIngresosExplotacion() {
  BuscarExplotacion(QLatin1Char('7'),
                    QStringLiteral("No se ha asignado todo el importe del ingreso a explotación a la cuenta "));
}

// Each line on an account of the group, within the dates: the account's
// amount in its entry (every line of that entry on the account, debit
// minus credit) against what its analytic rows assign to the account. The
// entry's other lines and the analytic rows are read once for the whole
// run, by the periods the lines belong to, and summed here.
void TLocalizacionErrores::BuscarExplotacion(QChar Grupo, const QString& Mensaje) {
  const TVentanaProceso ventana(Grupo == QLatin1Char('6')
                                    ? QStringLiteral("Buscando gastos no asignados a explotación")
                                    : QStringLiteral("Buscando ingresos no asignados a explotación"), true);
  const int resto = std::max(0, p.DigitosPlan - 1);
  const QString primera = QString(Grupo) + RepetirCaracter(QLatin1Char('0'), resto);
  const QString ultima = QString(Grupo) + RepetirCaracter(QLatin1Char('9'), resto);
  TCadenaFiltro rango;
  rango << MayorIgual(kCTA, primera) << MenorIgual(kCTA, ultima);
  if (!p.Serie.isEmpty()) rango << Igual(kSER, p.Serie);

  TCadenaFiltro f;
  f << MayorIgual(kFEC, p.FechaInicial) << MenorIgual(kFEC, p.FechaFinal);
  f.Anadir(rango);
  const TConsultaAbierta c(
      AbrirConsulta(7, QStringLiteral("EJE,SER,COD,CTA"), QStringLiteral("LIN,FEC,CTA,DEB,HAB"), 2, f));
  if (!c || c->RecordCount() == 0) return;

  QSet<QString> vistos;
  QList<TCondicion> periodos;
  for (c->First(); !c->Eof(); c->Next()) {
    const QString e = Texto(c.get(), kEJE);
    if (!vistos.contains(e)) periodos << Igual(kEJE, e);
    vistos.insert(e);
  }
  TCadenaFiltro porPeriodo = rango;
  porPeriodo << TCondicion::O(periodos);

  // Key: period, series, number and account.
  auto clave = [](TDataSet* d) { return ClaveAsiento(d) + QChar(0x00FF) + Texto(d, kCTA); };
  QMap<QString, double> importeCuenta;
  {
    const TConsultaAbierta l(
        AbrirConsulta(7, QStringLiteral("EJE,SER,COD,CTA,LIN"), QStringLiteral("DEB,HAB"), 0, porPeriodo));
    for (l ? l->First() : void(); l && !l->Eof(); l->Next()) {
      double& s = importeCuenta[clave(l.get())];
      s = RedondearImporte(s + Real(l.get(), kDEB) - Real(l.get(), kHAB));
    }
  }
  QMap<QString, double> asignado;
  {
    const TConsultaAbierta a(AbrirConsulta(25, QStringLiteral("EJE,SER,COD,LIN"),
                                           QStringLiteral("CTA,IMPDEB,IMPHAB"), 0, porPeriodo));
    for (a ? a->First() : void(); a && !a->Eof(); a->Next()) {
      double& s = asignado[clave(a.get())];
      s = RedondearImporte(s + Real(a.get(), QStringLiteral("IMPDEB")) - Real(a.get(), QStringLiteral("IMPHAB")));
    }
  }

  for (c->First(); !c->Eof(); c->Next()) {
    if (Progreso(QStringLiteral("Serie: ") + Texto(c.get(), kSER) + QStringLiteral(" Documento: ") +
                 QString::number(EnteroLargo(c.get(), kCOD))))
      return;
    const QString k = clave(c.get());
    if (NoCero(asignado.value(k) - importeCuenta.value(k)))
      Anotar(Documento(c.get()), static_cast<int>(EnteroLargo(c.get(), kFEC)), Mensaje + Texto(c.get(), kCTA));
  }
}

void TLocalizacionErrores::BuscarErroresInternos() {
  const TVentanaProceso ventana(QStringLiteral("Buscando errores internos"), true);
  TCadenaFiltro f(kSinGeneradosCabeceras);
  if (!p.Periodo.isEmpty()) f << Igual(kEJE, p.Periodo);
  if (!p.Serie.isEmpty()) f << Igual(kSER, p.Serie);
  const TConsultaAbierta c(
      AbrirConsulta(6, QStringLiteral("EJE,FEC,SER,COD"), QStringLiteral("INI_20_EJE,FIN_20_EJE"), 0, f));
  if (!c) return;
  for (c->First(); !c->Eof(); c->Next()) {
    const int fecha = static_cast<int>(EnteroLargo(c.get(), kFEC));
    const QString doc = Documento(c.get());
    if (Progreso(LineaProgreso(fecha, doc))) return;
    if (fecha < EnteroLargo(c.get(), QStringLiteral("INI_20_EJE")) || fecha > EnteroLargo(c.get(), QStringLiteral("FIN_20_EJE")))
      Anotar(doc, fecha, QStringLiteral("La fecha del asiento no coincide con el ejercicio"));
  }
}
