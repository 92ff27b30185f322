/*
 * Edits a few payment-document settings kept in two records of file 12. The bar reads and saves
 * record 1 through the fields bound to it, while the folder field has no bound column: it is
 * filled after the bar's read and written by hand in the bar's further save step. The constructor
 * only builds fields and ties handlers; the first showing loads the record, and a finished save
 * loads it again so that the screen shows what was stored.
 */
#include "ledger/banking/P185.h"

#include <algorithm>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/ParametrosProtegidos.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Ruta.h"
#include "data/Condiciones.h"
#include "recordbar/Barra.h"

namespace {

// The folder record of file 12.
constexpr int RegistroRutaPagos = 20;

// The bar's one button: save (F1).
QStringList BotonesF185() {
  // Places in this list matter: entries 4 to 19 are left empty so that the save button's text
  // falls at index 20, and the rest is filled up to 36 entries.
  QStringList l{QStringLiteral("1*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  l.append(QStringLiteral("Diskette*Grabar registro"));
  while (l.size() < 36) l.append(QString());
  return l;
}

}  // namespace

TF185::TF185(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F185"));
  setWindowTitle(QStringLiteral("Parámetros Documentos de Pago"));
  resize(470, 160);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Barra = 1, .Field = QStringLiteral("COD"), .Tipo = Entero,
                         .LongitudEdit = 3, .Titulo = QStringLiteral("Codigo"), .Visible = false});
  Pagare = new TEntrada(this, this,
                        {.Name = QStringLiteral("Pagare"), .Left = 10, .Top = 55, .Barra = 1,
                         .Field = QStringLiteral("MODPAG"), .Tipo = Entero, .LongitudEdit = 2,
                         .Titulo = QStringLiteral("Modelo de Pagaré"), .TituloEsp = 250, .EdicionWidth = 40});
  Pagare->setToolTip(QStringLiteral("Modelo Pagaré"));
  Recibo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Recibo"), .Left = 10, .Top = 80, .Barra = 1,
                         .Field = QStringLiteral("MODREC"), .Tipo = Entero, .LongitudEdit = 2,
                         .Titulo = QStringLiteral("Modelo de Recibo"), .TituloEsp = 250, .EdicionWidth = 40});
  Recibo->setToolTip(QStringLiteral("Modelo Recibo"));
  RutaPagos = new TRuta(this, this,
                        {.Name = QStringLiteral("RutaPagos"), .Left = 10, .Top = 105,
                         .Titulo = QStringLiteral("Ruta de Grabación de Remesas de pagos"), .TituloEsp = 250,
                         .LongitudEdit = 40, .WidthEntrada = 180});
  // Wide enough for the folder field with its button, margin included.
  resize(std::max(width(), RutaPagos->geometry().right() + 1 + 10), height());
  // The bar is set up after the fields because it takes the pointers of Codigo and Pagare.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 12,
                   .Botones = BotonesF185(),
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Pagare,
                   .NoBorrarMaestro = true,
                   .Construir = true});
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { LeerRegistro1(); };
  RutaPagos->OnSalidaconCambio = [this](QObject*) { RutaPagosSalidaconCambio(); };
}

void TF185::PrimeraVez() { LeerRegistro1(); }

// The key field is hidden, so the code puts the 1 in it and runs its exit in place of the user.
void TF185::LeerRegistro1() {
  Codigo->setValor(1);
  Barra1->SalidaCampoClave(1, Codigo);
}

// When record 20 does not exist the list comes back empty and the field is blanked, so no folder
// from an earlier read stays on screen.
void TF185::Barra1DespuesdeLeer() {
  const QList<TFilaDatos> filas = LeerFilasFichero(
      12, QString(), 0, TCadenaFiltro{Igual(QStringLiteral("COD"), RegistroRutaPagos)});
  RutaPagos->setValor(filas.isEmpty() ? QString() : filas.first().value(QStringLiteral("NOMEMP")).toString().trimmed());
}

void TF185::Barra1OtrosProcesos() {
  // The folder as the path builder keeps it: typed case, no blanks around.
  const QString ruta = RutaPlana(RutaPagos->Valor().toString());
  // A failed write throws, so the parameters in memory are not reloaded from a record that was not
  // stored.
  if (!GrabarRegistroParametros(RegistroRutaPagos, {QStringLiteral("NOMEMP")}, {ruta}))
    throw ErrorBaseDatos(QStringLiteral("No se puede grabar el registro en el fichero 12"));
  LeerParametrosEmpresa();
}

void TF185::RutaPagosSalidaconCambio() {
  // One blank anywhere is enough: "pagos banco" is refused, "pagos_banco" passes.
  if (!RutaPagos->Valor().toString().contains(QLatin1Char(' '))) return;
  MensajeAviso(QStringLiteral("El nombre de la carpeta no puede contener espacios en blanco"));
  RutaPagos->setValor(QString());
  RutaPagos->Foco();
}
