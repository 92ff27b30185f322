// Saving the record bar's master record: the required fields, the new
// key's check and the screen's before-save checks with their windows, then
// the write on the bar's engine in one transaction on the company's
// connection (the master record, the screen's own writes and the lines
// together, a refusal of a fresh re-check rolling it back), the web
// outbox and the change log after the commit, the bar cleared and put back
// on the same group of keys, and the grid rebuilt on the record saved.

#include <QApplication>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabWidget>
#include <exception>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Imagen.h"
#include "data/AccesoRegistros.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/TablaSQL.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"

namespace {
constexpr int kHistoricoCambios = 45015;
// Saves tried again when another workstation takes the new key between the
// check and the insert.
constexpr int kIntentosClave = 3;

// The wait cursor for a scope.
class TCursorEspera {
 public:
  TCursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TCursorEspera() { QApplication::restoreOverrideCursor(); }
  TCursorEspera(const TCursorEspera&) = delete;
  TCursorEspera& operator=(const TCursorEspera&) = delete;
};

// The related bars' grids stop repainting for a scope, while the buffers
// they show are read and written.
class TDetallesQuietos {
 public:
  explicit TDetallesQuietos(const TBarra& Barra) {
    for (int n = 1; n <= 6; ++n) {
      const TBarra* d = Barra.BarraRelacionada(n);
      TTabla* g = d ? d->Grid() : nullptr;
      if (!g || !g->updatesEnabled()) continue;
      g->setUpdatesEnabled(false);
      grids.append(g);
    }
  }
  ~TDetallesQuietos() {
    for (const QPointer<QWidget>& g : grids)
      if (g) g->setUpdatesEnabled(true);
  }
  TDetallesQuietos(const TDetallesQuietos&) = delete;
  TDetallesQuietos& operator=(const TDetallesQuietos&) = delete;

 private:
  QList<QPointer<QWidget>> grids;
};

bool EsValor(const TControlDatos* c) {
  switch (c->ClaseControl()) {
    case ccEntrada:
    case ccRuta:
    case ccIban:
    case ccEntradaConsulta:
      return c->CampoFichero && !c->Field().isEmpty() && !c->NoGrabar();
    default:
      return false;
  }
}

bool EsMemo(const TControlDatos* c) { return c->ClaseControl() == ccMemoria && c->CampoFichero; }

// The value and memo controls of the bar, in the order of their kinds.
void ControlesGrabacion(const TBarra& b, QList<TControlDatos*>& Valores, QList<TControlDatos*>& Memos) {
  if (!b.Owner()) return;
  for (TControlDatos* c : ControlesDeDatos(*b.Owner(), b.Tag())) {
    if (EsValor(c)) Valores << c;
    if (EsMemo(c)) Memos << c;
  }
}

// The record the bar's value and memo controls make: folder and IBAN
// values always as texts, memos as their whole text.
TRegistroGrabacion RegistroGrabacion(const TBarra& b, bool Nuevo, const QVariantList& Claves) {
  TRegistroGrabacion r;
  r.Nuevo = Nuevo;
  r.Claves = Claves;
  QList<TControlDatos*> valores, memos;
  ControlesGrabacion(b, valores, memos);
  for (TControlDatos* c : valores)
    r.Valores << TValorControl{c->Field(), c->Valor(), c->ClaseControl() == ccRuta || c->ClaseControl() == ccIban};
  for (TControlDatos* c : memos) r.Memos << TValorControl{c->Field(), c->Text(), true};
  return r;
}

// A value as a dataset's column takes it: unchanged, a text cut to the
// column's width as the column itself would.
QVariant ValorColumna(const QVariant& v, const TField* f) {
  if (f->DataType() != ftString || !v.isValid() || v.isNull() || f->Size() <= 0) return v;
  const QString t = v.toString();
  return t.size() > f->Size() ? QVariant(t.left(f->Size())) : v;
}

// The bound controls whose typed text the save checks for data.
bool CampoDeTexto(const TControlDatos* c) {
  const TClaseControlDatos k = c->ClaseControl();
  return k == ccEntrada || k == ccRuta || k == ccIban || k == ccEntradaConsulta;
}

// A field left empty stops the save: said, and the focus on it.
void FaltanDatos(TControlDatos* c, const QPointer<TBarra>& Barra) {
  MensajeAviso(QStringLiteral("Faltan datos para grabar registro"), QString());
  if (Barra) c->Foco();
}

}  // namespace

QString TextoClaveAnotada(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return QString();
  if (v.typeId() == QMetaType::Double) return TextoGeneral(v.toDouble(), 15);
  return v.toString();
}

QString MensajeExcepcion(const std::exception& e) {
  if (const auto* p = dynamic_cast<const ErrorPrograma*>(&e)) return p->Mensaje();
  if (const auto* m = dynamic_cast<const EDatabaseError*>(&e)) return m->Mensaje;
  return QString::fromUtf8(e.what());
}

void TBarra::AvisarEscrituraRevertida(const QPointer<TBarra>& Barra, const QString& Mensaje,
                                      const QString& Mensaje2) {
  if (Barra && Barra->Motor == TMotorFichero::Local && Barra->FicherodeAcceso && !Barra->FicheroDataSet) {
    try {
      Barra->FicherodeAcceso->Close();
      Barra->FicherodeAcceso->Open();
    } catch (const std::exception&) {
    }
  }
  MensajeAviso(Mensaje, Mensaje2);
}

void TBarra::TrasOperacion(int Operacion, const QStringList& Textos, const std::function<bool()>& Reponer) {
  const QStringList t = Textos + QStringList(6, QString());
  QStringList avisos;
  try {
    if (TAplicacion* app = Aplicacion()) app->SubirOperacionaWeb(Operacion, FFichero, t[0], t[1], t[2], t[3], t[4], t[5]);
  } catch (const std::exception& e) {
    avisos << MensajeExcepcion(e);
  }
  try {
    RegistrarCambio(Operacion, FFichero, t[0], t[1], t[2], t[3], t[4], t[5]);
  } catch (const std::exception& e) {
    avisos << MensajeExcepcion(e);
  }
  try {
    if (!Reponer()) return;
  } catch (const std::exception& e) {
    avisos << MensajeExcepcion(e);
  }
  for (const QString& a : avisos) MensajeAviso(a, QString());
}

bool TBarra::DestinoMaestro() const { return FicheroDataSet || (EsMotorTabla(Motor) && TablaMotorAbierta()); }

// ---- The save ----

bool TBarra::GrabarRegistro() {
  QPointer<TBarra> yo(this);
  TBanderaBarra leyendo(this, &TBarra::setEstaLeyendo);
  const TDetallesQuietos detalles(*this);
  const TCursorEspera espera;

  if (FCuaderno && !NoCambiarPagina && FCuaderno->currentIndex() != 0) {
    {
      const QSignalBlocker silencio(FCuaderno);
      FCuaderno->setCurrentIndex(0);
    }
    CambiodePagina(FCuaderno);
    if (!yo) return false;
  }
  // A text that cannot be read stops the save before the field is left:
  // it stays there to be mended and nothing is written as zero.
  if (RehusarTextosIlegibles()) return false;
  if (!yo) return false;
  // The field being edited is left, so that its exit gives the control its
  // value.
  if (Owner()) Owner()->SelectNext(true);
  if (!yo) return false;

  // The key first: a record whose key has a field empty is never written,
  // whichever fields are marked as required.
  if (AvisarClaveIncompleta()) return false;
  if (Owner())
    for (TControlDatos* c : ControlesDeDatos(*Owner(), Tag())) {
      if (!CampoDeTexto(c) || !c->Obligatorio() || !c->Text().isEmpty()) continue;
      FaltanDatos(c, yo);
      return false;
    }
  if (NoLeer) Insertar = false;

  QVariantList claves;
  try {
    if (!GrabarEnTransaccion(claves)) return false;
  } catch (const ErrorRechazo& e) {
    // Refused inside the transaction, now rolled back.
    AvisarEscrituraRevertida(yo, e.Mensaje(), e.Mensaje2());
    return false;
  } catch (const std::exception& e) {
    // Rolled back: nothing of the record is written.
    AvisarEscrituraRevertida(yo, MensajeExcepcion(e), QString());
    return false;
  }
  if (!yo) return true;

  // Committed: the web outbox and the change log follow. A failure there
  // is told, and the save goes on: the record stays written.
  QStringList textos;
  for (int k = 0; k < 5; ++k) textos << TextoClaveAnotada(claves.value(k));
  TrasOperacion(1, textos, [&] {
    Inicializar(false, false);
    if (!yo) return false;
    ReponerClavesGrabadas(claves);
    if (!yo) return false;
    SituarFoco();
    if (FGrid && !FicheroDataSet) RefrescarGridGrabacion(claves.mid(0, 4));
    if (!yo) return false;
    if (OnDespuesdeGrabar) OnDespuesdeGrabar(this);
    return true;
  });
  return true;
}

bool TBarra::AvisarClaveIncompleta() {
  if (!EsMaestro()) return false;
  for (int n = 1; n <= TotalClaves; ++n) {
    TControlDatos* c = CampoClave(n);
    if (!c || !CampoDeTexto(c)) continue;
    // A key the screen keeps out of sight is its own to fill.
    if (const auto* w = dynamic_cast<const QWidget*>(c); w && w->isHidden()) continue;
    if (!c->Text().trimmed().isEmpty()) continue;
    FaltanDatos(c, this);
    return true;
  }
  return false;
}

bool TBarra::RehusarTextosIlegibles() {
  if (!Owner()) return false;
  // The field being typed first, then any other bound one.
  if (auto* foco = qobject_cast<TEntrada*>(FComponenteFoco.data()); foco && foco->RehusarTextoIlegible())
    return true;
  for (TComponente* c : Owner()->Components())
    if (auto* d = dynamic_cast<TEntrada*>(c); d && d->Barra() != 0 && d->RehusarTextoIlegible()) return true;
  return false;
}

bool TBarra::GrabarEnTransaccion(QVariantList& Claves) {
  QPointer<TBarra> yo(this);
  for (int intento = 1;; ++intento) {
    const bool nuevo = Insertar;
    // Before the posting guard opens: the check of a new key and the
    // screen's before-save checks, with every question and message they
    // show, so that no window stays on screen while the save holds the
    // engine's write lock and another workstation waits for it.
    const bool destino = DestinoMaestro();
    if (destino && Insertar && !FicheroDataSet && !ComprobarClaveNueva()) return false;
    if (!yo) return false;
    if (destino || (Motor == TMotorFichero::Temporal && !FicheroDataSet)) {
      bool veto = false;
      if (OnAntesdeGrabar) OnAntesdeGrabar(this, veto);
      if (!yo || veto) return false;
    }
    // Inside it only checks that read fresh state and refuse without a
    // window (ErrorRechazo): the guard rolls back and the message follows.
    // On a server a lock or update conflict with another workstation runs
    // the whole save again from its first write.
    std::exception_ptr claveOcupada;
    const bool hecho = GrabarRegistroEntero(TFicheroTransaccion{FicheroDataSet ? 0 : FFichero}, [&] {
      try {
        if (!EscribirMaestro()) return false;
      } catch (const ErrorRechazo&) {
        throw;
      } catch (const std::exception& e) {
        // A new key that another workstation saved after the check: once
        // rolled back, the check finds it and the save starts again with
        // its dialogue.
        if (!yo || !nuevo || FicheroDataSet || intento >= kIntentosClave ||
            EsConflictoConcurrencia(MensajeExcepcion(e)))
          throw;
        claveOcupada = std::current_exception();
        return false;
      }
      if (!yo) return false;

      Claves.clear();
      for (int k = 1; k <= 5; ++k) Claves << (CampoClave(k) ? CampoClave(k)->Valor() : QVariant());
      if (EsMaestro())
        for (int n = 1; n <= 6; ++n) {
          TBarra* d = BarraRelacionada(n);
          if (!d || d->NoGrabarDetalle) continue;
          GrabacionFicheroDetalle(n);
          if (!yo) return false;
        }
      if (OnOtrosProcesos) OnOtrosProcesos(this);
      if (!yo) return false;
      if (OnGrabar) OnGrabar(this);
      if (!yo) return false;
      // The attachments are file steps of the save: they run once the
      // outermost transaction has committed, and a save rolled back, here or
      // by an outer guard, leaves no file.
      GrabarAdjuntos();
      if (EsMaestro())
        for (int n = 1; n <= 6; ++n)
          if (TBarra* d = BarraRelacionada(n); d && !d->NoGrabarDetalle) GrabarAdjuntosDetalle(n);
      return true;
    });
    if (claveOcupada) {
      if (!yo || !ClaveNuevaOcupada()) std::rethrow_exception(claveOcupada);
      continue;
    }
    return hecho;
  }
}

void TBarra::GrabarAdjuntos() {
  // Staged: written once the record is committed.
  if (!Owner()) return;
  QVariantList v;
  for (int k = 1; k <= 6; ++k) v << (CampoClave(k) ? CampoClave(k)->Valor() : QVariant());
  for (TControlDatos* c : ControlesDeDatos(*Owner(), Tag()))
    if (auto* img = dynamic_cast<TImagen*>(c); img && !img->Field().isEmpty() && img->Modificado) {
      QPointer<TImagen> imagen(img);
      TrasGrabacionFichero(FicheroDataSet ? 0 : FFichero, {[imagen, v] {
                                                             if (imagen) imagen->GrabarImagen(v[0], v[1], v[2], v[3],
                                                                                              v[4], v[5]);
                                                             return true;
                                                           },
                                                           QString()});
    }
}

bool TBarra::EscribirMaestro() {
  QPointer<TBarra> yo(this);
  // The key and the before-save checks ran before the transaction opened.
  if (DestinoMaestro()) {
    if (OnAntesdeEscribir) OnAntesdeEscribir(this);
    if (!yo) return false;
    QVariantList claves;
    for (int k = 1; k <= TotalClaves; ++k) claves << (CampoClave(k) ? CampoClave(k)->Valor() : QVariant());
    if (FicheroDataSet)
      EscribirEnConjunto(FicheroDataSet, Insertar, claves);
    else if (Motor == TMotorFichero::Local)
      EscribirEnConjunto(FicherodeAcceso, Insertar, claves);
    else
      EscribirEnServidor(Insertar, claves);
  }
  if (Motor == TMotorFichero::Temporal && !FicheroDataSet && !GrabacionTemporalesSQLIte()) return false;
  return true;
}

bool TBarra::GrabacionTemporalesSQLIte() {
  TAplicacion* app = Aplicacion();
  // Its before-save checks ran before the transaction opened.
  if (!app || !DefinicionFichero) return true;
  QVariantList claves;
  for (int k = 1; k <= TotalClaves; ++k) claves << (CampoClave(k) ? CampoClave(k)->Valor() : QVariant());
  // A working table keeps its memo texts among the other values.
  TRegistroGrabacion r = RegistroGrabacion(*this, Insertar, claves);
  r.Valores << r.Memos;
  GrabarRegistroTemporal(*app, *DefinicionFichero, r);
  return true;
}

void TBarra::EscribirEnConjunto(TDataSet* Conjunto, bool Nuevo, const QVariantList& Claves) {
  QList<TControlDatos*> valores, memos;
  ControlesGrabacion(*this, valores, memos);
  auto* cds = dynamic_cast<TClientDataSet*>(Conjunto);
  QString indice;
  if (!Nuevo) {
    // The key columns are the file's first columns, in key order.
    QStringList campos;
    const QList<TFieldDef> defs = Conjunto->FieldDefs();
    for (int i = 0; i < Claves.size() && i < defs.size(); ++i) campos << defs.at(i).Name;
    if (cds) {
      indice = cds->IndexName();
      cds->setIndexName(QString());
    }
    const bool hallado = !campos.isEmpty() && (campos.size() == 1 ? Conjunto->Locate(campos.first(), Claves.first())
                                                                   : Conjunto->Locate(campos.join(QLatin1Char(';')),
                                                                                      QVariant(Claves)));
    if (!hallado) {
      // Deleted meanwhile by another workstation: not written again.
      if (cds && !indice.isEmpty()) cds->setIndexName(indice);
      return;
    }
  }
  try {
    if (Nuevo)
      Conjunto->Insert();
    else
      Conjunto->Edit();
    for (TControlDatos* c : valores + memos)
      if (TField* f = Conjunto->FindField(c->CampoFichero->FieldName()))
        f->setValue(ValorColumna(c->Valor(), f));
    Conjunto->Post();
  } catch (...) {
    if (Conjunto->State() == dsInsert || Conjunto->State() == dsEdit) Conjunto->Cancel();
    if (cds && !indice.isEmpty()) cds->setIndexName(indice);
    throw;
  }
  if (cds) {
    if (!indice.isEmpty()) cds->setIndexName(indice);
  } else {
    Conjunto->Close();
    Conjunto->Open();
  }
}

void TBarra::EscribirEnServidor(bool Nuevo, const QVariantList& Claves) {
  const TAccesoFichero acceso = AccesoBarra();
  if (!acceso.EsServidor() || !acceso.Tabla) return;
  acceso.Ejecutar(acceso.GrabarMaestro(RegistroGrabacion(*this, Nuevo, Claves)));
}

// ---- After the save ----

void TBarra::ReponerClavesGrabadas(const QVariantList& Claves) {
  QPointer<TBarra> yo(this);
  const int total = TotalClaves;
  auto poner = [this](int k, const QVariant& v) {
    if (TControlDatos* c = CampoClave(k)) c->setValor(v);
  };
  // Keys before the last go back: the first and the fifth on this bar only,
  // the others on the related bars as well.
  for (int k = 1; k < total && k <= 5; ++k) {
    const QVariant v = Claves.value(k - 1);
    poner(k, v);
    if (k == 1 || k == 5) continue;
    for (int r = 1; r <= 6; ++r)
      if (TBarra* d = BarraRelacionada(r))
        if (TControlDatos* c = d->CampoClave(k)) c->setValor(v);
  }
  if (total < 2) return;
  if (total == 6) {
    // No number is proposed for a sixth key; the record is read again.
    LecturaMaestro();
    return;
  }
  if (!FUltimo) return;
  poner(total, SiguienteCodigoBarra());
  if (yo) LecturaMaestro();
}

void TBarra::RefrescarGridGrabacion(const QVariantList& Claves) {
  if (!FGrid || FicheroDataSet || Motor == TMotorFichero::Sistema || !ConsultaMotor()) return;
  // The upper keys only, whatever TodosRegistros and VisualizarTodos say.
  AbrirConsultaGrid(ConstruirConsultaGridBarra(TotalClaves < 2 ? 0 : std::min(TotalClaves - 1, 4)));
  if (TotalClaves >= 1 && TotalClaves <= 4) PosicionarGrid(Claves.mid(0, TotalClaves));
}

// ---- Change log ----

void TBarra::RegistrarCambio(int Operacion, int Fichero, const QString& Clave1, const QString& Clave2,
                             const QString& Clave3, const QString& Clave4, const QString& Clave5,
                             const QString& Clave6) {
  TAplicacion* app = Aplicacion();
  if (!app || !app->HayVZKComun || app->NumeroUsuario < 0) return;
  app->InsertarFilaComun(kHistoricoCambios,
                         {QStringLiteral("FEC"), QStringLiteral("HOR"), QStringLiteral("USU"), QStringLiteral("BDAT"),
                          QStringLiteral("OPE"), QStringLiteral("APL"), QStringLiteral("FIC"), QStringLiteral("CLA1"),
                          QStringLiteral("CLA2"), QStringLiteral("CLA3"), QStringLiteral("CLA4"),
                          QStringLiteral("CLA5"), QStringLiteral("CLA6")},
                         {FechaHoy(), MinutosAhora(), app->NumeroUsuario, app->BDatos, Operacion, app->Aplicacion,
                          Fichero, Clave1, Clave2, Clave3, Clave4, Clave5, Clave6});
}
