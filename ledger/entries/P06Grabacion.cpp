// Screen 6, saving and deleting an entry: the entry object's checks before
// the record bar opens the save's transaction, in their order, the fresh
// re-check inside it, the lines and rows written by the entry object, the counterparts and the copies of the
// header into the lines and rows, the matchings with the bank statement
// undone inside the save's and the delete's transaction, and what follows a
// delete (the attached files, the next free number).

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <functional>

#include "accounting/Asiento.h"
#include "accounting/ComprobacionesAsiento.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/DialogosDigitalizacion.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/ModificarRegistros.h"
#include "data/SiguienteCodigo.h"
#include "ledger/entries/P06.h"
#include "platform/db/ClientDataSet.h"

namespace {

// Detail buffers of Barra1: 1 lines (7), 2 analytic (25), 3 works (78),
// 4 justification (80).
constexpr int kLineas = 1;
constexpr int kAnalitica = 2;
constexpr int kObras = 3;
constexpr int kJustificacion = 4;

QString TextoDe(const TClientDataSet* b, const char* Columna) {
  const TField* f = b->FindField(QLatin1String(Columna));
  return f ? f->AsString().trimmed() : QString();
}

double RealDe(const TClientDataSet* b, const char* Columna) {
  const TField* f = b->FindField(QLatin1String(Columna));
  return f ? f->AsFloat() : 0.0;
}

void Poner(TClientDataSet* b, const char* Columna, const QVariant& Valor) {
  if (TField* f = b->FindField(QLatin1String(Columna))) f->setValue(Valor);
}

// Each row of a buffer in line order, the row current while Visitar runs;
// with Editar the row is edited and posted. The buffer keeps its row.
void RecorrerFilas(TClientDataSet* b, bool Editar, const std::function<void(TClientDataSet*)>& Visitar) {
  if (!b || !b->Active() || b->IsEmpty() || !b->FindField(QStringLiteral("LIN"))) return;
  const TBookmark marca = b->GetBookmark();
  QList<qlonglong> lineas;
  for (b->First(); !b->Eof(); b->Next()) lineas << b->FieldByName(QStringLiteral("LIN"))->AsInteger();
  std::sort(lineas.begin(), lineas.end());
  for (qlonglong lin : lineas) {
    if (!b->Locate(QStringLiteral("LIN"), lin)) continue;
    if (!Editar) {
      Visitar(b);
      continue;
    }
    b->Edit();
    try {
      Visitar(b);
      b->Post();
    } catch (...) {
      b->Cancel();
      throw;
    }
  }
  if (marca != 0 && b->BookmarkValid(marca)) b->GotoBookmark(marca);
}

// The rounded sum of a column over a buffer, rounded after every row.
double SumaColumna(TClientDataSet* b, const char* Columna) {
  double total = 0.0;
  RecorrerFilas(b, false, [&](TClientDataSet* f) { total = RedondearImporte(total + RealDe(f, Columna)); });
  return total;
}


// The stored header of an entry: FEC, ASITIP and TIPINT; empty when there
// is none.
TFilaDatos CabeceraGuardada(const QString& Periodo, const QString& Serie, int Documento) {
  return LeerFilasFichero(6, QString(), 0,
                          TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("SER"), Serie),
                                        Igual(QStringLiteral("COD"), Documento)})
      .value(0);
}

}  // namespace

// ---- What the checks read ----

QList<TApunteComprobado> TF06::ApuntesAsiento() const {
  QList<TApunteComprobado> lineas;
  RecorrerFilas(Barra1->FicheroDetalle(kLineas), false, [&](TClientDataSet* b) {
    lineas << TApunteComprobado{TextoDe(b, "CTA"), RealDe(b, "DEB"), RealDe(b, "HAB")};
  });
  return lineas;
}

namespace {

// The columns of a detail row that its key and the entry object give.
bool ColumnaPropia(const QString& Columna) {
  static const QStringList kClave = {QStringLiteral("EJE"), QStringLiteral("SER"), QStringLiteral("COD"),
                                     QStringLiteral("LIN")};
  return !kClave.contains(Columna) && !Columna.contains(QLatin1Char('_'));
}

// The row's own columns, as the buffer holds them.
TFilaReparto FilaReparto(const TClientDataSet* b) {
  TFilaReparto fila;
  fila.Linea = static_cast<int>(b->FieldByName(QStringLiteral("LIN"))->AsInteger());
  for (TField* f : b->Fields())
    if (f->DataType() != ftMemo && ColumnaPropia(f->FieldName()) && !f->IsNull())
      fila.Valores.Valor(f->FieldName(), f->Value());
  return fila;
}

}  // namespace

TAsiento TF06::AsientoPantalla() const {
  TAsiento asiento(true);
  TCabeceraAsiento& c = asiento.Cabecera;
  c.Periodo = Ejercicio->Text().trimmed();
  c.Serie = Serie->Text().trimmed();
  c.Documento = Documento->Ve();
  c.Fecha = Fecha->Vf();
  c.Doble = Doble->Text().trimmed() == QLatin1String("*");
  c.Tipo = Tipo->Ve();
  c.TipoIntroduccion = TipoIntroduccion->Ve();
  static const QStringList kLinea = {QStringLiteral("FEC"), QStringLiteral("CTA"),    QStringLiteral("DES"),
                                     QStringLiteral("DEB"), QStringLiteral("HAB"),    QStringLiteral("CONTRA"),
                                     QStringLiteral("JUS"), QStringLiteral("TER"),    QStringLiteral("DOB"),
                                     QStringLiteral("ASITIP"), QStringLiteral("LINPUN")};
  RecorrerFilas(Barra1->FicheroDetalle(kLineas), false, [&](TClientDataSet* b) {
    TLineaAsiento l;
    l.Linea = static_cast<int>(b->FieldByName(QStringLiteral("LIN"))->AsInteger());
    const TField* fec = b->FindField(QStringLiteral("FEC"));
    l.Fecha = fec && !fec->IsNull() ? static_cast<int>(fec->AsInteger()) : c.Fecha;
    l.Cuenta = TextoDe(b, "CTA");
    l.Concepto = TextoDe(b, "DES");
    l.Debe = RealDe(b, "DEB");
    l.Haber = RealDe(b, "HAB");
    l.Contra = TextoDe(b, "CONTRA");
    l.Tercero = TextoDe(b, "TER");
    l.Doble = TextoDe(b, "DOB") == QLatin1String("*");
    // A line carries its entry's type unless it holds its own.
    const TField* tipo = b->FindField(QStringLiteral("ASITIP"));
    l.Tipo = tipo && !tipo->IsNull() ? static_cast<int>(tipo->AsInteger()) : c.Tipo;
    l.Justificante = TextoDe(b, "JUS");
    const TField* punteo = b->FindField(QStringLiteral("LINPUN"));
    l.Punteo = punteo && !punteo->IsNull() ? static_cast<int>(punteo->AsInteger()) : 0;
    for (TField* f : b->Fields())
      if (f->DataType() != ftMemo && ColumnaPropia(f->FieldName()) && !kLinea.contains(f->FieldName()) && !f->IsNull())
        l.Otros.Valor(f->FieldName(), f->Value());
    asiento.Lineas << l;
  });
  RecorrerFilas(Barra1->FicheroDetalle(kAnalitica), false,
                [&](TClientDataSet* b) { asiento.Analitica << FilaReparto(b); });
  RecorrerFilas(Barra1->FicheroDetalle(kObras), false, [&](TClientDataSet* b) { asiento.Obras << FilaReparto(b); });
  RecorrerFilas(Barra1->FicheroDetalle(kJustificacion), false,
                [&](TClientDataSet* b) { asiento.Justificacion << FilaReparto(b); });
  return asiento;
}

bool TF06::EntradaModificada() const {
  if (AsientoModificado) return true;
  for (const TBarra* b : {Barra1, Barra2, Barra3, Barra4, Barra5})
    if (b && b->HayModificacion()) return true;
  return false;
}

void TF06::RecorrerDetalle(int Buffer, bool Editar, const std::function<void(TClientDataSet*)>& Visitar) const {
  RecorrerFilas(Barra1->FicheroDetalle(Buffer), Editar, Visitar);
}

int TF06::BuscarApunteDistribuible(const QString& Cuenta, TApunteComprobado& Linea, QString& Concepto) const {
  const QString buscada = Cuenta.trimmed();
  int cuantas = 0;
  RecorrerFilas(Barra1->FicheroDetalle(kLineas), false, [&](TClientDataSet* b) {
    const QString cuenta = TextoDe(b, "CTA");
    if (buscada.isEmpty() ? !HayGastosIngresos({TApunteComprobado{cuenta}}) : cuantas > 0 || cuenta != buscada)
      return;
    ++cuantas;
    Linea = TApunteComprobado{cuenta, RealDe(b, "DEB"), RealDe(b, "HAB")};
    Concepto = TextoDe(b, "DES");
  });
  return cuantas;
}

void TF06::ActualizarTotalAnalitica() {
  TClientDataSet* a = Barra1->FicheroDetalle(kAnalitica);
  TotalAnalitica->setV(RedondearImporte(SumaColumna(a, "IMPDEB") - SumaColumna(a, "IMPHAB")));
}

void TF06::ActualizarTotalJustificacion() {
  TotalJustificacion->setV(SumaColumna(Barra1->FicheroDetalle(kJustificacion), "IMP"));
}

void TF06::ActualizarTotalObras() { TotalObras->setV(SumaColumna(Barra1->FicheroDetalle(kObras), "IMP")); }

void TF06::RecalcularTotales() {
  ActualizarTotales();
  if (ParametrosActual().Analitica) ActualizarTotalAnalitica();
  ActualizarTotalJustificacion();
  if (DatosPrincipal().EnlaceObras || DatosPrincipal().EnlaceBrenqa) ActualizarTotalObras();
}

bool TF06::AsignarContrapartidas() {
  TClientDataSet* b = Barra1->FicheroDetalle(kLineas);
  QList<TApunteComprobado> lineas;
  QStringList anteriores;
  RecorrerFilas(b, false, [&](TClientDataSet* f) {
    lineas << TApunteComprobado{TextoDe(f, "CTA"), RealDe(f, "DEB"), RealDe(f, "HAB")};
    anteriores << TextoDe(f, "CONTRA");
  });
  const QStringList contra = Contrapartidas(lineas, anteriores);
  int i = 0;
  RecorrerFilas(b, true, [&](TClientDataSet* f) { Poner(f, "CONTRA", contra.value(i++)); });
  return HayLineasIVA(lineas);
}

void TF06::CopiasEnDetalles() {
  const int fecha = Fecha->Vf();
  const QString doble = Doble->Text().trimmed() == QLatin1String("*") ? QStringLiteral("*") : QString();
  const QString clipro = ClienteProveedor->Text().trimmed();
  struct TPrimera {
    QString Contra, Jus;
    double Debe = 0.0;
  };
  QHash<QString, TPrimera> primeras;
  RecorrerFilas(Barra1->FicheroDetalle(kLineas), true, [&](TClientDataSet* f) {
    Poner(f, "FEC", fecha);
    Poner(f, "DOB", doble);
    const QString cta = TextoDe(f, "CTA");
    if (!primeras.contains(cta)) primeras.insert(cta, {TextoDe(f, "CONTRA"), TextoDe(f, "JUS"), RealDe(f, "DEB")});
  });
  auto copias = [&](int Buffer, bool Justificacion) {
    RecorrerFilas(Barra1->FicheroDetalle(Buffer), true, [&](TClientDataSet* f) {
      Poner(f, "FEC", fecha);
      Poner(f, "DOB", doble);
      Poner(f, "CLIPRO", clipro);
      const auto p = primeras.constFind(TextoDe(f, "CTA"));
      if (p == primeras.constEnd()) return;
      Poner(f, "CONTRA", p->Contra);
      Poner(f, "JUS", p->Jus);
      if (Justificacion) Poner(f, "DEBHAB", p->Debe != 0.0 ? QStringLiteral("1") : QStringLiteral("2"));
    });
  };
  copias(kAnalitica, false);
  copias(kJustificacion, true);
  for (TBarra* d : {Barra2, Barra3, Barra5})
    if (d && d->Grid()) d->Grid()->Refrescar();
}

// ---- Saving ----

void TF06::Barra1AntesdeGrabar(bool& NoGrabar) {
  QPointer<TF06> yo(this);
  ModificadoAlGrabar = EntradaModificada();
  // The totals on screen from the lines and rows.
  RecalcularTotales();

  // Every rule once, in its order, before the save's transaction opens: a
  // refusal stops with its message, a question answered no stops.
  TDatosPantallaAsiento datos;
  datos.Nuevo = Barra1->Insertar;
  datos.Modificado = ModificadoAlGrabar;
  datos.Contrapartidas = AsientoModificado;
  datos.DatosFactura = Tipo->Ve() != 0 && !ClienteProveedor->Text().trimmed().isEmpty();
  datos.PorcentajesIVA = {PorcentajeIVA1->V(), PorcentajeIVA2->V(), PorcentajeIVA3->V(), PorcentajeIVA4->V()};
  datos.FechaFactura = FechaFactura->Vf();
  for (const TAvisoAsiento& aviso : AsientoPantalla().Comprobar(datos)) {
    if (aviso.Clase == TClaseAviso::Rechazo) {
      MensajeAviso(aviso.Texto1, aviso.Texto2);
      NoGrabar = true;
      return;
    }
    const bool seguir = Confirmar(aviso.Texto1, aviso.Texto2, false);
    if (!yo) {
      NoGrabar = true;
      return;
    }
    if (seguir) continue;
    // The page where the data that the question names is typed.
    if (aviso.Regla == TReglaAsiento::TipoIVAAnterior) {
      Barra1Cuaderno(4);
      PorcentajeIVA1->Foco();
    } else if (aviso.Regla == TReglaAsiento::FaltanDatosFactura) {
      Barra1Cuaderno(4);
    }
    NoGrabar = true;
    return;
  }
  // The counterparts, when a line's subaccount or amount changed, and the
  // header's copies in the lines and rows.
  if (AsientoModificado) AsignarContrapartidas();
  CopiasEnDetalles();
}

void TF06::Barra1AntesdeEscribir() {
  // Inside the transaction: the period and the month read again, since
  // another workstation may have closed or locked them while the questions
  // were on screen. A refusal rolls the save back; no window here.
  TAsiento asiento = AsientoPantalla();
  if (const std::optional<TAvisoAsiento> rechazo = asiento.ComprobarEstado(Tipo->Ve() != 0))
    throw ErrorRechazo(rechazo->Texto1, rechazo->Texto2);
  if (!ModificadoAlGrabar || Barra1->Insertar) return;
  DeshacerPunteo(asiento.Cabecera.Periodo, asiento.Cabecera.Serie, asiento.Cabecera.Documento);
}

void TF06::Barra1OtrosProcesos() {
  // The lines and rows of the entry, written by the entry object once the
  // record bar has written the header: the stored ones are replaced.
  const TAsiento asiento = AsientoPantalla();
  asiento.BorrarLineas();
  for (const TLineaAsiento& l : asiento.Lineas) asiento.GrabarLinea(l);
  for (const TFilaReparto& f : asiento.Analitica) asiento.GrabarReparto(25, f);
  for (const TFilaReparto& f : asiento.Obras) asiento.GrabarReparto(78, f);
  for (const TFilaReparto& f : asiento.Justificacion) asiento.GrabarReparto(80, f);
  // 1. The lines written again from the screen keep no pairing.
  if (ModificadoAlGrabar)
    ModificarRegistrosCondicion(7, QStringLiteral("LINPUN"), QStringLiteral("0"),
                                TCadenaFiltro{Igual(QStringLiteral("EJE"), Ejercicio->Text().trimmed()),
                                              Igual(QStringLiteral("SER"), Serie->Text().trimmed()),
                                              Igual(QStringLiteral("COD"), Documento->Ve()),
                                              Igual(QStringLiteral("LINPUN"), 1)});
  // 2 to 4: the scanned and attached documents.
  GrabarDocumentos();
}

void TF06::Barra1DespuesdeGrabar() {
  Documentos.Lista->EmptyDataSet();
  ModificadoAlGrabar = false;
  // Opened from digitisation: done with its document; the digitisation
  // screen, when still open, moves on to the next one.
  if (SICerrarVentana) {
    SICerrarVentana = false;
    DocumentoDigitalizadoGrabado();
    close();
  }
}

// ---- Deleting ----

void TF06::Barra1AntesdeBorrar(bool& NoBorrar) {
  QPointer<TF06> yo(this);
  const QString periodo = Ejercicio->Text().trimmed();
  const QString serie = Serie->Text().trimmed();
  const int documento = Documento->Ve();
  if (!LeerPeriodoActualizado(periodo)) {
    MensajeAviso(QStringLiteral("Periodo contable inexistente"));
    NoBorrar = true;
    return;
  }
  if (PeriodoActual().Cerrado) {
    MensajeAviso(QStringLiteral("El periodo contable está cerrado"),
                 QStringLiteral("No es posible realizar ninguna modificación"));
    NoBorrar = true;
    return;
  }
  // The entry deleted is the stored one: its own date and type. Its origin
  // plays no part: a generated entry is deleted as any other.
  const TFilaDatos guardada = CabeceraGuardada(periodo, serie, documento);
  const bool hay = !guardada.isEmpty();
  const int fecha = hay ? guardada.value(QStringLiteral("FEC")).toInt() : Fecha->Vf();
  const int tipo = hay ? guardada.value(QStringLiteral("ASITIP")).toInt() : Tipo->Ve();
  if (MesBloqueadoAsiento(PeriodoActual(), fecha, tipo)) {
    MensajeAviso(TextoMesBloqueado(fecha));
    NoBorrar = true;
    return;
  }
  if (!yo) {
    NoBorrar = true;
    return;
  }
  // The attached documents, whether the documents page was shown or not.
  const QString base = ObtenerAplicacion() ? ObtenerAplicacion()->BDatos : QString();
  Documentos.PrepararBorrado(DocumentosGuardadosAsiento(RutaDocumentos, base, periodo, serie, documento));
}

void TF06::Barra1AntesdeEliminar() {
  // Whether the entry was changed or not: its lines are going, with the
  // analytic, works and justification rows, by the entry object.
  const TAsiento asiento = AsientoPantalla();
  DeshacerPunteo(asiento.Cabecera.Periodo, asiento.Cabecera.Serie, asiento.Cabecera.Documento);
  asiento.BorrarLineas();
}

void TF06::Barra1Borrar() { BorrarDocumentoAsiento(); }

void TF06::Barra1DespuesdeBorrar() {
  // The attached documents were deleted by the file steps of the commit.
  QPointer<TF06> yo(this);
  Documentos.Lista->EmptyDataSet();
  const QString periodo = Ejercicio->Text().trimmed();
  const QString serie = Serie->Text().trimmed();
  if (periodo.isEmpty() || serie.isEmpty()) return;
  QVariant siguiente;
  SiguienteCodigo(6, periodo + QStringLiteral("ÿ") + serie, siguiente);
  if (!yo || siguiente.toInt() <= 0) return;
  Documento->setVe(siguiente.toInt());
  Barra1->SalidaCampoClave(3, Barra1);
}
