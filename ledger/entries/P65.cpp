/*
 * Edits the payroll link parameters, which are spread over records 1, 2, 3 and 31 of file 12, as
 * if they were one form. The bar reads and saves record 1 through the bound fields;
 * Barra1DespuesdeLeer fills the unbound ones from the other records, and Barra1OtrosProcesos
 * writes them back within the same save. After a save record 1 is read again, which brings the
 * unbound fields back from the file too. The constructor attaches the payroll database, which the
 * company look-ups need, and PrimeraVez then either reads record 1 or closes the screen.
 */
#include "ledger/entries/P65.h"

#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>

#include "accounting/Asientos.h"
#include "accounting/EmpresaAdjunta.h"
#include "accounting/EmpresaOrigen.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/LocalizarRegistros.h"
#include "ledger/CamposLedger.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Records 2 and 3 hold their companies in the same five columns as record 1, so column i of record
// r + 2 belongs to Empresa[5 + r * 5 + i].
const char* const kEmpresas[] = {"EMP1", "EMP2", "EMP3", "EMP4", "EMP5"};

// Of the four standard buttons the first, save, stays on; delete, print and new record are off, as
// the screen works on fixed records.
QStringList BotonesF65() {
  return DescripcionBotones({QStringLiteral("1*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")},
                            {QStringLiteral("Diskette*Grabar datos")});
}

// An account field of record 1 (Campo empty: unbound). Tag 1 keeps a code
// of three characters as typed; Tag 0 always expands it.
TEntrada* CampoCuenta(TFormulario* Pantalla, const char* Nombre, const char* Columna, const char* Titulo, int Left,
                      int Top, int Tag = 1, bool Visible = true) {
  // An empty Columna gives Barra 0 as well as an empty Field, so the bar leaves the field alone.
  // The test reads the first character: pass "" for an unbound field, not a null pointer.
  auto* e = new TEntrada(Pantalla, Pantalla,
                         {.Name = QString::fromLatin1(Nombre),
                          .Left = Left,
                          .Top = Top,
                          .Barra = *Columna ? 1 : 0,
                          .Caracteres = QStringLiteral("0123456789."),
                          .Field = QString::fromLatin1(Columna),
                          .LongitudEdit = 12,
                          .Titulo = QString::fromUtf8(Titulo),
                          .TituloEsp = 150,
                          .EdicionWidth = 110,
                          .Visible = Visible});
  // CuentaExit reads this property back to decide whether a short code is expanded.
  e->setProperty("Tag", Tag);
  return e;
}

// A payroll company (file 1009 of the payroll database), ordered by name.
TEntradaConsulta* CampoEmpresa(TFormulario* Pantalla, int n, int Left, int Top) {
  // Numbers 1 to 5 are bound to EMP1 to EMP5 of record 1. From 6 on the field has neither bar nor
  // column, and the screen has to load and save it itself.
  return new TEntradaConsulta(Pantalla, Pantalla,
                              {.Name = QStringLiteral("Empresa%1").arg(n),
                               .Left = Left,
                               .Top = Top,
                               .Barra = n <= 5 ? 1 : 0,
                               .Field = n <= 5 ? QStringLiteral("EMP%1").arg(n) : QString(),
                               .FicheroSalida = 1009,
                               .CampoEntrada1 = QStringLiteral("COD"),
                               .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(60/Código),NOM(250/Nombre),CIF(100/N.I.F.)"),
                               .ColumnaOrden = 2,
                               .Tipo = ecEntero,
                               .LongitudEdit = 5,
                               .Titulo = QStringLiteral("Empresa %1").arg(n),
                               .TituloEsp = 70,
                               .WidthEntrada = 60,
                               .WidthSalida = 120});
}

}  // namespace

TF65::TF65(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F65"));
  setWindowTitle(QStringLiteral("Parámetros Enlace con Nóminas"));
  resize(800, 600);
  // Created with just its name, because the fields come next and Aplicar needs pointers to Codigo
  // and Empresa[0]; it is set up further down.
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  // Hidden key of the bar's record. LeerRegistro1 puts the 1 in; the user has no way to choose
  // another record.
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"),
                         .Left = 10,
                         .Top = 50,
                         .Barra = 1,
                         .Field = QStringLiteral("COD"),
                         .Tipo = Entero,
                         .LongitudEdit = 3,
                         .Titulo = QStringLiteral("Registro (siempre 1)"),
                         .Visible = false});
  Serie = CampoSerieLedger(this, this,
                           {.Name = QStringLiteral("Serie"),
                            .Left = 10,
                            .Top = 50,
                            .Barra = 1,
                            .Field = QStringLiteral("SERNOM"),
                            .Obligatorio = true,
                            .Titulo = QStringLiteral("Serie de asientos"),
                            .TituloEsp = 150,
                            .WidthEntrada = 60,
                            .WidthSalida = 250});
  auto* debe = new QLabel(QStringLiteral("Debe"), this);
  debe->setObjectName(QStringLiteral("EtiquetaDebe"));
  debe->setGeometry(10, 80, 200, 18);
  auto* haber = new QLabel(QStringLiteral("Haber"), this);
  haber->setObjectName(QStringLiteral("EtiquetaHaber"));
  haber->setGeometry(400, 80, 200, 18);
  CuentaSueldos = CampoCuenta(this, "CuentaSueldos", "CTASS", "Sueldos y Salarios", 10, 100);
  CuentaExento = CampoCuenta(this, "CuentaExento", "CTADIE", "Exento I.R.P.F.", 10, 128);
  // The hidden accounts share their position with a visible one but stay bound to their columns of
  // record 1. Making one visible also means moving it.
  CuentaPeriodificacion =
      CampoCuenta(this, "CuentaPeriodificacion", "CTAPP", "Periodificación Pagas", 10, 156, 1, false);
  CuentaProrratasDebe = CampoCuenta(this, "CuentaProrratasDebe", "CTAPRD", "Prorratas", 10, 156, 1, false);
  CuentaSSocialDebe = CampoCuenta(this, "CuentaSSocialDebe", "CTASED", "S. Social Empresa", 10, 156);
  // Without a column here: its value travels between the field and SOPIV1 of record 31 in
  // Barra1DespuesdeLeer and Barra1OtrosProcesos.
  Indemnizacion = CampoCuenta(this, "Indemnizacion", "", "Exento Indemnización", 10, 184);
  CuentaSSocialTrabajador = CampoCuenta(this, "CuentaSSocialTrabajador", "CTASSH", "Seguridad Social", 400, 100);
  CuentaIRPF = CampoCuenta(this, "CuentaIRPF", "CTAIRP", "I.R.P.F.", 400, 128);
  CuentaAnticipos = CampoCuenta(this, "CuentaAnticipos", "CTAANT", "Anticipos", 400, 156);
  CuentaCuotaSindical = CampoCuenta(this, "CuentaCuotaSindical", "CTASIN", "Cuota Sindical", 400, 184);
  CuentaOtrasDeducciones = CampoCuenta(this, "CuentaOtrasDeducciones", "CTADED", "Otras Deducciones", 400, 212);
  CuentaRemuneraciones = CampoCuenta(this, "CuentaRemuneraciones", "CTAREM", "Rem. Pendientes Pago", 400, 240);
  CuentaProrratasHaber = CampoCuenta(this, "CuentaProrratasHaber", "CTAPRH", "Prorratas", 400, 268, 1, false);
  // Tag 0: here even a three-character code is expanded on leaving the field.
  CuentaSSocialHaber = CampoCuenta(this, "CuentaSSocialHaber", "CTASEH", "S. Social Empresa", 400, 268, 0);
  auto* empresas = new QLabel(QStringLiteral("Empresas de Nóminas"), this);
  empresas->setObjectName(QStringLiteral("EtiquetaEmpresas"));
  empresas->setGeometry(10, 304, 300, 18);
  // Three columns of five, filled downwards. Empresa[7], company 8, has i / 5 = 1 and i % 5 = 2,
  // so it stands at left 272, top 382.
  for (int i = 0; i < 15; ++i) Empresa[i] = CampoEmpresa(this, i + 1, 10 + (i / 5) * 262, 326 + (i % 5) * 28);
  GrupoEnlace = new QGroupBox(QStringLiteral("Datos del enlace con Nóminas"), this);
  GrupoEnlace->setObjectName(QStringLiteral("GrupoEnlace"));
  GrupoEnlace->setGeometry(10, 478, 780, 80);
  LabelBD = new QLabel(GrupoEnlace);
  LabelBD->setObjectName(QStringLiteral("LabelBD"));
  LabelBD->setGeometry(10, 22, 760, 18);
  LabelUnidad = new QLabel(GrupoEnlace);
  LabelUnidad->setObjectName(QStringLiteral("LabelUnidad"));
  LabelUnidad->setGeometry(10, 48, 760, 18);

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 12,
                   .Botones = BotonesF65(),
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Empresa[0],
                   .Construir = true});
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  // Cuentas() returns the member pointers as they are now, so this loop has to follow the creation
  // of the account fields.
  for (TEntrada* c : Cuentas()) {
    c->OnExit = [this, c](QObject*) { CuentaExit(c); };
    c->OnSalidaconCambio = [this, c](QObject*) { CuentaSalidaconCambio(c); };
  }
  OnShow = MostrarVentana;
  // Closing releases the payroll database.
  OnClose = [this](QObject* Sender, TCloseAction& Action) {
    // Action is tested after the confirmation has run: a close that does not end in caFree leaves
    // the payroll database attached for the look-ups.
    ConfirmarCierreVentana(Sender, Action);
    if (Action == caFree) Nominas.reset();
  };
  // The labels are filled without using Nominas, so they carry their texts even when the attach
  // that follows fails.
  MostrarEnlace();
  // Sets NoEnlace, which PrimeraVez tests at the first activation.
  Enlazar();
  Loaded();
}

// Defined here and not in the header, where TEmpresaAdjunta is just declared: the unique_ptr needs
// the complete type to delete it.
TF65::~TF65() = default;

// Includes the hidden accounts and the unbound Indemnizacion, so they get the same exit and change
// handlers as the rest.
QList<TEntrada*> TF65::Cuentas() const {
  return {CuentaSueldos,        CuentaExento,        CuentaPeriodificacion,   CuentaProrratasDebe,
          CuentaSSocialDebe,    Indemnizacion,       CuentaSSocialTrabajador, CuentaIRPF,
          CuentaAnticipos,      CuentaCuotaSindical, CuentaOtrasDeducciones,  CuentaRemuneraciones,
          CuentaProrratasHaber, CuentaSSocialHaber};
}

void TF65::MostrarEnlace() {
  const TTextosEnlaceNominas t = TextosEnlaceNominas();
  LabelBD->setText(t.BaseDatos);
  LabelUnidad->setText(t.Unidad);
}

void TF65::Enlazar() {
  // The payroll files an earlier attach left open are closed first, so
  // that the look-ups open them on the database located now.
  Nominas.reset();
  // A null result means that the payroll database could not be attached; NoEnlace keeps that
  // outcome for PrimeraVez.
  Nominas = AdjuntarNominas({9});
  NoEnlace = !Nominas;
}

void TF65::PrimeraVez() {
  if (NoEnlace) {
    // Queued, so that the window closes from the event loop once this activation has finished, not
    // in the middle of it. No record is read in this case.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  LeerRegistro1();
}

// Puts 1 in the hidden key and then acts as if the user had left the key field, which makes the
// bar read the record.
void TF65::LeerRegistro1() {
  Codigo->setValor(1);
  Barra1->SalidaCampoClave(1, Barra1);
}

// Completes a typed account to the length of the company's plan. With Tag 1, "465" stays as typed
// and "4650" is completed; with Tag 0, "465" is completed too. A blank field stays blank.
void TF65::CuentaExit(TEntrada* Campo) {
  const QString texto = Campo->Valor().toString().trimmed();
  if (texto.isEmpty()) return;
  if (Campo->property("Tag").toInt() == 1 && texto.size() == 3) return;
  Campo->setValor(CompletarSubcuenta(texto, ParametrosActual().DigitosPlan));
}

// Looks a changed code up in the subaccounts, file 415. Codes of up to three characters, the blank
// one included, are accepted without a look-up; a longer unknown code is cleared after the warning
// and the focus returns to the field.
void TF65::CuentaSalidaconCambio(TEntrada* Campo) {
  const QString codigo = Campo->Valor().toString().trimmed();
  if (codigo.size() <= 3 || LocalizarRegistro(415, codigo)) return;
  MensajeAviso(QStringLiteral("Subcuenta no codificada"));
  Campo->setValor(QString());
  Campo->Foco();
}

// Fills the fields the bar does not know. For r = 1 and i = 3, EMP4 of record 3 goes to
// Empresa[13], company 14.
void TF65::Barra1DespuesdeLeer() {
  for (int r = 0; r < 2; ++r) {
    const TConsultaAbierta c(AbrirConsulta(12, QStringLiteral("COD"), QStringLiteral("COD,EMP1,EMP2,EMP3,EMP4,EMP5"), 0,
                                           TCadenaFiltro{Igual(QStringLiteral("COD"), r + 2)}));
    // A query that gives nothing counts as five zeros, so companies from an earlier read do not
    // stay on screen.
    const bool hay = c && c->RecordCount() > 0;
    for (int i = 0; i < 5; ++i)
      Empresa[5 + r * 5 + i]->setValor(hay ? c->FieldByName(QString::fromLatin1(kEmpresas[i]))->AsInteger() : 0);
  }
  const TConsultaAbierta c(AbrirConsulta(12, QStringLiteral("COD"), QStringLiteral("COD,SOPIV1"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("COD"), 31)}));
  // A missing record 31 clears the field, for the same reason.
  Indemnizacion->setValor(c && c->RecordCount() > 0 ? c->FieldByName(QStringLiteral("SOPIV1"))->AsString().trimmed()
                                                    : QString());
}

void TF65::Barra1OtrosProcesos() {
  // Inside the bar's save, after record 1: records 2 and 3, then 31, each
  // created when missing.
  for (int r = 0; r < 2; ++r) {
    // A fresh set of values for each record, so that nothing from record 2 is carried into record
    // 3.
    TValoresAsiento v;
    // Blank text converts to 0, the same value that loading shows for a missing record.
    for (int i = 0; i < 5; ++i)
      v.Entero(kEmpresas[i], Empresa[5 + r * 5 + i]->Valor().toString().trimmed().toLongLong());
    v.GrabarConClave(12, {QString::number(r + 2)});
  }
  TValoresAsiento()
      .Texto("SOPIV1", Indemnizacion->Valor().toString().trimmed())
      .GrabarConClave(12, {QStringLiteral("31")});
  // Comes after the three writes, so that the parameters are read with the new values in place.
  LeerParametrosEmpresa();
}

// Reading again shows what was stored, in the bound fields and, through Barra1DespuesdeLeer, in
// the others.
void TF65::Barra1DespuesdeGrabar() { LeerRegistro1(); }
