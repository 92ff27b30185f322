#include "accounting/Renumeracion.h"

#include <QHash>
#include <QStringList>

#include "accounting/ColumnasApuntes.h"
#include "accounting/VentanaProceso.h"
#include "accounting/Asientos.h"
#include "accounting/CondicionesContables.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/ModificarRegistros.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

const char* const kTextoRenumeracion = "Realizando proceso de renumeración";

namespace {

// The entries of the period's dates without the 'D' mark, with the
// condition of the walk, in date, series and number order.
TCadenaFiltro FiltroCabeceras(const TPeticionRenumeracion& p, const TCondicion& Clase) {
  TCadenaFiltro filtro;
  filtro << Clase << Igual(kEJE, p.Periodo);
  if (!p.LibrosOficiales) filtro << MayorIgual(kFEC, p.FechaInicial) << MenorIgual(kFEC, p.FechaFinal);
  filtro << TCondicion(CondicionSinDoble);
  return filtro;
}
const char* const kOrdenCabeceras = "EJE,FEC,SER,COD";
const char* const kCamposCabeceras = "EJE,SER,COD,FEC,ASI";

TClientDataSet* CabecerasPeriodo(const TPeticionRenumeracion& p, const TCondicion& Clase) {
  return AbrirConsulta(6, QLatin1String(kOrdenCabeceras), QLatin1String(kCamposCabeceras), 0,
                       FiltroCabeceras(p, Clase));
}

// The number the lines of each entry of the period hold, by series and
// entry; -1 when its lines hold different numbers.
using TClaveAsiento = std::pair<QString, qlonglong>;  // series trimmed, entry

QHash<TClaveAsiento, qlonglong> NumerosLineas(const QString& Periodo) {
  QHash<TClaveAsiento, qlonglong> r;
  // In key order, so that an entry's lines come together and its key is
  // made once; the lines are walked as they are read, none kept.
  QString serie;
  qlonglong documento = 0, numero = 0;
  bool hay = false;
  auto anotar = [&] {
    if (!hay) return;
    const TClaveAsiento clave{serie.trimmed(), documento};
    const auto i = r.constFind(clave);
    r.insert(clave, i == r.constEnd() || *i == numero ? numero : -1);
  };
  int ser = -1, cod = -1, asi = -1;
  RecorrerConsultaFilas(
      7, QStringLiteral("SER,COD"), QStringLiteral("SER,COD,ASI"), 2, {Igual(kEJE, Periodo)},
      [&](const TResultadoSQL& f) {
        ser = ColumnaLeida(f, kSER);
        cod = ColumnaLeida(f, kCOD);
        asi = ColumnaLeida(f, QStringLiteral("ASI"));
      },
      [&](const QVariantList& l) {
        const qlonglong c = EnteroLeido(CeldaLeida(l, cod));
        const qlonglong n = EnteroLeido(CeldaLeida(l, asi));
        const QVariant& s = CeldaLeida(l, ser);
        if (hay && c == documento && s.toString() == serie) {
          if (n != numero) numero = -1;
          return true;
        }
        anotar();
        serie = s.toString();
        documento = c;
        numero = n;
        hay = true;
        return true;
      });
  anotar();
  return r;
}

// ASI = Numero on the header and every line of one entry, each by one
// bound UPDATE.
void NumerarAsiento(const QString& Periodo, const QString& Serie, qlonglong Documento, qlonglong Numero) {
  const TCadenaFiltro entrada{Igual(kEJE, Periodo), Igual(kSER, Serie), Igual(kCOD, Documento)};
  ModificarRegistrosCondicion(6, QStringLiteral("ASI"), QString::number(Numero), entrada);
  ModificarRegistrosCondicion(7, QStringLiteral("ASI"), QString::number(Numero), entrada);
}

// A special entry of the period record, numbered when its header exists.
struct TAsientoEspecial {
  QString Serie;
  qlonglong Documento = 0;
};

// Whether an entry holds Numero on its header (Cabecera) and on every line.
bool Numerado(const QHash<TClaveAsiento, qlonglong>& Lineas, const QString& Serie, qlonglong Documento,
              qlonglong Cabecera, qlonglong Numero) {
  const auto l = Lineas.constFind(TClaveAsiento{Serie.trimmed(), Documento});
  return Cabecera == Numero && (l == Lineas.constEnd() || *l == Numero);
}

void NumerarEspecial(const TPeticionRenumeracion& p, const QHash<TClaveAsiento, qlonglong>& Lineas,
                     const TAsientoEspecial& e, qlonglong& N) {
  const TConsultaAbierta c(AbrirConsulta(
      6, QStringLiteral("EJE,SER,COD"), QStringLiteral("EJE,SER,COD,ASI"), 0,
      TCadenaFiltro{Igual(kEJE, p.Periodo), Igual(kSER, e.Serie), Igual(kCOD, e.Documento)}));
  if (!c || c->RecordCount() == 0) return;
  ++N;
  const QString serie = c->FieldByName(kSER)->AsString();
  if (p.SoloComprobar) {
    if (!Numerado(Lineas, serie, e.Documento, c->FieldByName(QStringLiteral("ASI"))->AsInteger(), N))
      p.Distintos = true;
    return;
  }
  NumerarAsiento(p.Periodo, serie, e.Documento, N);
}

// A walk over invoice headers writing a counter from 1 into Columna.
bool NumerarFacturas(const TPeticionRenumeracion& p, const TCondicion& Clase, const char* Columna) {
  const TConsultaAbierta c(CabecerasPeriodo(p, Clase));
  if (!c) return false;
  qlonglong contador = 0;
  for (c->First(); !c->Eof(); c->Next()) {
    ++contador;
    const int fecha = static_cast<int>(c->FieldByName(kFEC)->AsInteger());
    if (ActualizarMensajeProceso(QStringLiteral("Nº Factura %1. Fecha: %2").arg(contador).arg(FechaATexto(fecha))))
      return true;
    TValoresAsiento()
        .Entero(Columna, contador)
        .Grabar(6, {c->FieldByName(kEJE)->AsString(), c->FieldByName(kSER)->AsString(),
                    QString::number(c->FieldByName(kCOD)->AsInteger())});
  }
  return false;
}

}  // namespace

bool RenumerarMovimientos(const TPeticionRenumeracion& p) {
  TAsientoEspecial apertura, existencias, grupos89, perdidas, cierre;
  {
    const TConsultaAbierta r(AbrirConsulta(
        20, QStringLiteral("COD"),
        QStringLiteral("SERAPE,DOCAPE,SEREXI,DOCEXI,SER89,DOC89,SERPER,DOCPER,SERCIE,DOCCIE"), 0,
        TCadenaFiltro{Igual(kCOD, p.Periodo)}));
    if (r && r->RecordCount() > 0) {
      auto leer = [&r](const char* s, const char* d) {
        return TAsientoEspecial{r->FieldByName(QString::fromLatin1(s))->AsString(),
                                r->FieldByName(QString::fromLatin1(d))->AsInteger()};
      };
      apertura = leer("SERAPE", "DOCAPE");
      existencias = leer("SEREXI", "DOCEXI");
      grupos89 = leer("SER89", "DOC89");
      perdidas = leer("SERPER", "DOCPER");
      cierre = leer("SERCIE", "DOCCIE");
    }
  }
  qlonglong N = p.PrimerNumero - 1;
  p.Distintos = false;
  // An entry whose header and lines already hold its number is left as it
  // is.
  const QHash<TClaveAsiento, qlonglong> lineas = NumerosLineas(p.Periodo);
  NumerarEspecial(p, lineas, apertura, N);

  bool cancelado = false;
  {
    // The headers read as rows: the walk only reads them.
    const TResultadoSQL c = LeerConsultaFilas(
        6, QLatin1String(kOrdenCabeceras), QLatin1String(kCamposCabeceras), 0,
        FiltroCabeceras(p, TCondicion("((ASITIP<>3 AND ASITIP<>4 AND ASITIP<>5 AND ASITIP<>7 AND ASITIP<>8 AND "
                                      "ASITIP<>9 AND ASITIP<>10) OR ASITIP IS NULL)"_sql)));
    const int eje = ColumnaLeida(c, kEJE), ser = ColumnaLeida(c, kSER), cod = ColumnaLeida(c, kCOD),
              fec = ColumnaLeida(c, kFEC), asi = ColumnaLeida(c, QStringLiteral("ASI"));
    {
      for (const QVariantList& fila : c.Filas) {
        // The period walk counts the entry before the cancel is read (its
        // number is then skipped); the official books' walk numbers only
        // the entries it reaches, so the year-end entries follow without a
        // gap.
        if (!p.LibrosOficiales) ++N;
        const int fecha = static_cast<int>(EnteroLeido(CeldaLeida(fila, fec)));
        const QString serie = CeldaLeida(fila, ser).toString();
        const qlonglong documento = EnteroLeido(CeldaLeida(fila, cod));
        // The line is written only where a progress window shows it.
        const QString linea = p.SoloComprobar || !MensajeProcesoAbierto() ? QString()
                              : p.LibrosOficiales
                                  ? QStringLiteral("Renumerando asiento %1.%2 (%3)")
                                        .arg(serie)
                                        .arg(documento)
                                        .arg(FechaATexto(fecha))
                                  : QStringLiteral("Asiento %1. Fecha: %2").arg(N).arg(FechaATexto(fecha));
        if (!p.SoloComprobar && p.Progreso && ActualizarMensajeProceso(linea)) {
          cancelado = true;
          break;
        }
        if (p.LibrosOficiales) ++N;
        if (Numerado(lineas, serie, documento, EnteroLeido(CeldaLeida(fila, asi)), N)) continue;
        if (p.SoloComprobar) {
          p.Distintos = true;
          continue;
        }
        NumerarAsiento(CeldaLeida(fila, eje).toString(), serie, documento, N);
      }
    }
  }
  for (const TAsientoEspecial* e : {&existencias, &grupos89, &perdidas, &cierre}) NumerarEspecial(p, lineas, *e, N);
  return cancelado;
}

bool AsientosNumeradosLibros(const QString& Periodo) {
  TPeticionRenumeracion p;
  p.Periodo = Periodo;
  p.LibrosOficiales = true;
  p.SoloComprobar = true;
  RenumerarMovimientos(p);
  return !p.Distintos;
}

bool RenumerarEmitidas(const TPeticionRenumeracion& p) {
  return NumerarFacturas(p, TCondicion("((ASITIP=1) OR ((ASITIP=2) AND ((TIPFAC=2) OR (TIPFAC=7))))"_sql),
                         "ORDEMI");
}

bool RenumerarRecibidas(const TPeticionRenumeracion& p) {
  return NumerarFacturas(p, TCondicion("ASITIP=2"_sql), "ORDREC");
}

TResultadoRenumeracion RenumerarPeriodo(const TPeticionRenumeracion& p, QString& TextoError) {
  TextoError.clear();
  bool cancelado = false;
  try {
    const TVentanaProceso ventana(QString::fromUtf8(kTextoRenumeracion), true);
    // Run again whole on a conflict with another workstation.
    GrabarRegistroEntero(TFicheroTransaccion{6}, [&] {
      cancelado = RenumerarMovimientos(p);
      if (!cancelado) cancelado = RenumerarEmitidas(p);
      if (!cancelado) RenumerarRecibidas(p);
      return true;
    });
  } catch (const ErrorPrograma& e) {
    TextoError = e.Mensaje();
    return rrFallida;
  }
  return cancelado ? rrCancelada : rrTerminada;
}
