// Deleting with the record bar: the master record with the lines of its
// related bars in one transaction on the company's connection, the web
// outbox and the change log after the commit, the bar cleared with the
// upper keys of the record deleted and the grid refreshed; and the delete
// of a detail line from the master's buffer.

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "data/AccesoRegistros.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/TablaSQL.h"
#include "controls/Imagen.h"
#include "recordbar/Barra.h"

namespace {
// Locates the record of those key columns and values in a dataset.
bool LocalizarClaves(TDataSet* Conjunto, const QStringList& Campos, const QVariantList& Valores) {
  if (Campos.isEmpty()) return false;
  if (Campos.size() == 1) return Conjunto->Locate(Campos.first(), Valores.first());
  return Conjunto->Locate(Campos.join(QLatin1Char(';')), QVariant(Valores));
}
}  // namespace

bool TBarra::BorrarRegistro(bool ConPregunta) {
  QPointer<TBarra> yo(this);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });

  // The field being edited is left, so that its exit gives it its value.
  if (Owner()) Owner()->SelectNext(true);
  if (!yo) return false;
  if (ConPregunta && !Confirmar(QStringLiteral("¿Está seguro que desea borrar el registro?"), QString(), false))
    return false;
  if (!yo) return false;
  bool noBorrar = false;
  if (OnAntesdeBorrar) OnAntesdeBorrar(this, noBorrar);
  if (!yo || noBorrar) return false;

  if (FCuaderno && FCuaderno->currentIndex() != 0) {
    {
      const QSignalBlocker silencio(FCuaderno);
      FCuaderno->setCurrentIndex(0);
    }
    CambiodePagina(FCuaderno);
    if (!yo) return false;
  }

  TBanderaBarra leyendo(this, &TBarra::setEstaLeyendo);
  QVariantList claves;
  for (int k = 1; k <= 6; ++k) claves << (CampoClave(k) ? CampoClave(k)->Valor() : QVariant());

  try {
    if (!BorrarEnTransaccion(claves)) return false;
  } catch (const std::exception& e) {
    // Rolled back: the record and its lines are as they were.
    AvisarEscrituraRevertida(yo, MensajeExcepcion(e), QString());
    return false;
  }
  if (!yo) return true;

  // Committed: the web outbox and the change log follow, with the six key
  // texts. A failure there is told; the record stays deleted.
  QStringList textos;
  for (const QVariant& v : claves) textos << TextoClaveAnotada(v);
  TrasOperacion(2, textos, [&] {
    if (Motor == TMotorFichero::Local && FicherodeAcceso && !FicheroDataSet && !FNoBorrarMaestro) {
      FicherodeAcceso->Close();
      FicherodeAcceso->Open();
    }
    Inicializar(false, false);
    if (!yo) return false;
    ReponerClavesBorradas(claves);
    if (!yo) return false;
    SituarFoco();
    // The group of the record deleted, placed on no record.
    if (FGrid && !FicheroDataSet && Motor != TMotorFichero::Sistema && ConsultaMotor())
      AbrirConsultaGrid(ConstruirConsultaGridBarra(TotalClaves < 2 ? 0 : std::min(TotalClaves - 1, 4)));
    if (!yo) return false;
    if (OnDespuesdeBorrar) OnDespuesdeBorrar(this);
    return true;
  });
  return true;
}

bool TBarra::BorrarEnTransaccion(const QVariantList& Claves) {
  QPointer<TBarra> yo(this);
  TransaccionAsiento transaccion(TFicheroTransaccion{FicheroDataSet ? 0 : FFichero});
  if (OnAntesdeEliminar) OnAntesdeEliminar(this);
  if (!yo) return false;
  if (!FNoBorrarMaestro) BorrarMaestroMotor(Claves);
  if (!yo) return false;
  for (int n = 1; n <= 6; ++n) {
    TBarra* d = BarraRelacionada(n);
    if (!d || d->NoGrabarDetalle) continue;
    BorradoFicheroDetalle(n);
    if (!yo) return false;
  }
  if (OnBorrar) OnBorrar(this);
  if (!yo) return false;
  // The record's attachments go with it, once the delete is committed (a
  // delete rolled back leaves them).
  if (!FNoBorrarMaestro && Owner())
    for (TControlDatos* c : ControlesDeDatos(*Owner(), Tag()))
      if (auto* img = dynamic_cast<TImagen*>(c); img && !img->Field().isEmpty()) {
        const QString nombre = img->NombreGuardado(Claves.value(0), Claves.value(1), Claves.value(2),
                                                   Claves.value(3), Claves.value(4), Claves.value(5));
        if (nombre.isEmpty()) continue;
        QPointer<TImagen> imagen(img);
        TrasGrabacionFichero(FicheroDataSet ? 0 : FFichero,
                             {[imagen, Claves] {
                                return !imagen || imagen->BorrarImagen(Claves.value(0), Claves.value(1),
                                                                       Claves.value(2), Claves.value(3),
                                                                       Claves.value(4), Claves.value(5));
                              },
                              QStringLiteral("No se ha podido borrar el documento ") + nombre});
      }
  transaccion.Confirmar();
  return true;
}

void TBarra::BorrarMaestroMotor(const QVariantList& Claves) {
  const int total = std::max(TotalClaves, 1);
  QStringList campos;
  QVariantList valores;
  for (int k = 1; k <= total; ++k) {
    TControlDatos* c = CampoClave(k);
    if (!c) break;
    campos << (c->CampoFichero ? c->CampoFichero->FieldName() : c->Field());
    valores << Claves.value(k - 1);
  }
  if (campos.isEmpty()) return;

  // A dataset, or the local engine's table: the record its keys find.
  TDataSet* conjunto = FicheroDataSet ? static_cast<TDataSet*>(FicheroDataSet)
                       : Motor == TMotorFichero::Local ? static_cast<TDataSet*>(FicherodeAcceso)
                                        : nullptr;
  if (conjunto) {
    auto* cds = dynamic_cast<TClientDataSet*>(conjunto);
    const QString indice = cds ? cds->IndexName() : QString();
    if (cds && !indice.isEmpty()) cds->setIndexName(QString());
    const auto reponer = qScopeGuard([&] {
      if (cds && !indice.isEmpty()) cds->setIndexName(indice);
    });
    // Deleted meanwhile by another workstation: nothing to delete.
    if (LocalizarClaves(conjunto, campos, valores)) conjunto->Delete();
    return;
  }

  TAplicacion* app = Aplicacion();
  if (!app) return;
  // A working table: by its definition's first key columns, each value
  // bound by the column's type.
  if (Motor == TMotorFichero::Temporal) {
    if (DefinicionFichero) BorrarRegistroTemporal(*app, *DefinicionFichero, valores);
    return;
  }

  // The servers: one statement with the key condition bound.
  const TAccesoFichero acceso = AccesoBarra();
  if (!acceso.EsServidor() || !acceso.Tabla) return;
  acceso.Ejecutar(acceso.Borrar(valores));
}

void TBarra::ReponerClavesBorradas(const QVariantList& Claves) {
  const int total = TotalClaves;
  if (total < 2) return;
  QPointer<TBarra> yo(this);
  if (TControlDatos* segunda = CampoClave(2)) segunda->Foco();
  if (TControlDatos* primera = CampoClave(1)) {
    primera->setValor(Claves.value(0));
    SalidaCampoClave(1, this);
    if (!yo) return;
  }
  // Keys 2 to 4 on this bar and the related bars, the fifth on this one.
  for (int k = 2; k < total && k <= 5; ++k) {
    if (TControlDatos* c = CampoClave(k)) c->setValor(Claves.value(k - 1));
    if (k == 5) continue;
    for (int r = 1; r <= 6; ++r)
      if (TBarra* d = BarraRelacionada(r))
        if (TControlDatos* c = d->CampoClave(k)) c->setValor(Claves.value(k - 1));
  }
}

// ---- A detail line ----

void TBarra::BorradoDetalle() {
  QPointer<TBarra> yo(this);
  TBarra* maestro = BarraRelacionada(1);
  const int n = NumeroDetalle();
  if (maestro && n >= 1)
    if (TClientDataSet* buffer = maestro->FicheroDetalle(n); buffer && buffer->Active() && !buffer->IsEmpty())
      buffer->Delete();
  if (FGrid) FGrid->Refrescar();
  if (OnBorrar) OnBorrar(this);
  if (!yo) return;

  const int total = TotalClaves;
  const std::array<QVariant, 6> guardadas = ClavesSuperiores();
  Inicializar(false, false);
  if (!yo) return;
  for (int k = 1; k < total && k <= 5; ++k)
    if (TControlDatos* c = CampoClave(k)) c->setValor(guardadas[static_cast<std::size_t>(k)]);
  if (total >= 2 && FUltimo)
    if (TControlDatos* ultima = CampoClave(total)) ultima->setValor(SiguienteCodigoBarra());
  if (!yo) return;
  if (OnDespuesdeBorrar) OnDespuesdeBorrar(this);
  if (!yo) return;
  if (maestro) maestro->setHayModificacion(true);
  SituarFoco();
}
