/*
 * Edits the list of pairs in memory and writes it as a whole at the end. The first show fills the
 * working table from the stored configuration, the bar then edits its rows, and function 5 can
 * replace them with the default list. Modificacion gathers the signs of change along the way, and
 * FormClose uses it to decide whether to offer the save. The table must therefore live until
 * FormClose has read it.
 */
#include "ledger/entries/P175.h"

#include <QShowEvent>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Regularizacion89.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "ledger/CamposLedger.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Save 1, delete 2 and new 3 of the lines, no listing, and function 5.
QStringList BotonesF175() {
  return DescripcionBotones(
      {QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
      {QStringLiteral("Diskette*Grabar línea"), QStringLiteral("Borrado*Borrar línea"),
       QStringLiteral("Nuevo*Nueva línea"), QString(), QStringLiteral("Proceso*Leer configuración por defecto")});
}

// Both code fields share this shape and differ in position, filter and NoExiste. Just digits can
// be typed, up to 12, the width of COD and CTA in the working table.
TEntradaConsulta* CampoSubcuenta(TFormulario* f, const char* Nombre, const char* Campo, const char* Titulo, int Top,
                                 const TCadenaFiltro& Filtro, bool NoExiste) {
  return new TEntradaConsulta(f, f,
                              {.Name = QString::fromLatin1(Nombre),
                               .Left = 10,
                               .Top = Top,
                               .Barra = 1,
                               .Field = QString::fromLatin1(Campo),
                               .FicheroSalida = 415,
                               .CampoEntrada1 = QStringLiteral("COD"),
                               .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(120/Subcuenta),NOM(400/Nombre)"),
                               .SQLGrid = Filtro,
                               .NoExiste = NoExiste,
                               .FichaAcceso = 152,
                               .Caracteres = QStringLiteral("0123456789"),
                               .LongitudEdit = 12,
                               .Titulo = QString::fromUtf8(Titulo),
                               .TituloEsp = 90});
}

// A field of the bar that the user does not see. It lets a name be saved and reloaded with its
// line, as the visible fields are; its 50 characters match NOM and NOM2.
TEntrada* Oculto(TFormulario* f, const char* Nombre, const char* Campo) {
  return new TEntrada(f, f,
                      {.Name = QString::fromLatin1(Nombre), .Barra = 1, .Field = QString::fromLatin1(Campo),
                       .LongitudEdit = 50, .Visible = false});
}

// The working table's text values joined for the in-memory routines.
QString Fila(const TCuentaConfiguracion89& f) {
  const QChar y(0x00FF);
  // The order is that of the fields of Fichero175: COD, NOM, CTA, NOM2. A subaccount 8000 with
  // counterpart 1300 gives 8000, its name, 1300, the name of 1300.
  return f.Subcuenta + y + f.Nombre + y + f.Contrapartida + y + f.NombreContrapartida;
}

}  // namespace

TF175::TF175(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F175"));
  setWindowTitle(QStringLiteral("Configuración cierre grupos 8 y 9"));
  resize(720, 520);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  // Codigo is the key of the line and is limited to groups 8 and 9; Cuenta, its counterpart, to
  // subgroups 11 and 13.
  Codigo = CampoSubcuenta(this, "Codigo", "COD", "Subcuenta ", 50, TCadenaFiltro("GRU=8 OR GRU=9"_sql), false);
  Cuenta = CampoSubcuenta(this, "Cuenta", "CTA", "Contrapartida", 78, TCadenaFiltro("SUB=11 OR SUB=13"_sql), true);
  Nombre1 = Oculto(this, "Nombre1", "NOM");
  Nombre2 = Oculto(this, "Nombre2", "NOM2");
  TablaAsignadas =
      new TTabla(this, this, {.Name = QStringLiteral("TablaAsignadas"), .Left = 10, .Top = 110, .Width = 690, .Lineas = 16});
  TablaAsignadas->setColumns({{QStringLiteral("COD"), QStringLiteral("Subcuenta"), 100, Qt::AlignLeft},
                              {QStringLiteral("NOM"), QString(), 240, Qt::AlignLeft},
                              {QStringLiteral("CTA"), QStringLiteral("Contrapartida"), 100, Qt::AlignLeft},
                              {QStringLiteral("NOM2"), QString(), 240, Qt::AlignLeft}});
  // No file is named here: the bar is given the working table further down, so saving or deleting
  // a line changes memory and not the stored configuration.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesF175(),
                   .Grid = TablaAsignadas,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Cuenta,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  // A deleted line changes the configuration too, so that closing offers
  // to save it.
  Barra1->OnDespuesdeBorrar = [this](QObject*) { Modificacion = true; };
  // Expansion comes before the read, so that CopiarNombre later looks up the full code and not the
  // short form typed.
  Codigo->OnAntesdeLeer = [this](QObject*) { Expandir(Codigo); };
  Cuenta->OnAntesdeLeer = [this](QObject*) { Expandir(Cuenta); };
  Codigo->OnSalidaconCambio = [this](QObject*) { CopiarNombre(Codigo, Nombre1); };
  Cuenta->OnSalidaconCambio = [this](QObject*) { CopiarNombre(Cuenta, Nombre2); };
  OnShow = MostrarVentana;
  OnClose = [this](QObject*, TCloseAction& Action) { FormClose(Action); };
  // Fila fills these fields by position and GrabarConfiguracion89 reads them by name; both depend
  // on this list.
  FicheroTemporal = CrearTablaMemoria(QStringLiteral("Fichero175"), QStringLiteral("S12_COD*,S50_NOM,S12_CTA,S50_NOM2"));
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->AsignarTemporalaBarra(FicheroTemporal, NumFicheroTemporal);
  Loaded();
}

TF175::~TF175() { Cerrar(); }

// Called when the window closes and again from the destructor, so it has to bear a second call.
void TF175::Cerrar() { CerrarTemporalLedger(FicheroTemporal, NumFicheroTemporal); }

void TF175::PrimeraVez() {
  LeerConfiguracion89();
}

void TF175::Expandir(TEntradaConsulta* Campo) {
  ExpandirSubcuentaLedger(Campo);
}

// A blank or unknown code leaves both the name and Modificacion as they were. LeerCampo reads the
// record that LocalizarRegistro has just found in file 415, so the search must come first.
void TF175::CopiarNombre(TEntradaConsulta* Campo, TEntrada* Nombre) {
  const QString codigo = Campo->Valor().toString().trimmed();
  if (codigo.isEmpty() || !LocalizarRegistro(415, codigo)) return;
  QVariant v;
  LeerCampo(415, QStringLiteral("NOM"), v);
  Nombre->setText(v.toString().trimmed());
  Modificacion = true;
}

// Leaves the table unemptied and replaces row by row; an error is shown and the grid is still
// refreshed.
void TF175::LeerConfiguracion89() {
  if (!FicheroTemporal) return;
  try {
    for (const TCuentaConfiguracion89& f : ::LeerConfiguracion89()) {
      // Removing the row of the same subaccount first keeps one row for each. If 8000 came twice,
      // with 1100 and then 1300, the row with 1300 would stay.
      BorrarRegistroConsulta(FicheroTemporal, f.Subcuenta);
      InsertarRegistroConsulta(FicheroTemporal, Fila(f));
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  Barra1->ActualizarGrid();
}

// Answers function 5 alone. The default list depends on the number of digits of the company's
// chart.
void TF175::Barra1Funcion(int Funcion) {
  if (Funcion != 5 || !FicheroTemporal) return;
  try {
    // Built before the table is emptied: if this throws, the rows the user had are still there.
    const QList<TCuentaConfiguracion89> defecto = ConfiguracionPorDefecto89(ParametrosActual().DigitosPlan);
    FicheroTemporal->EmptyDataSet();
    for (const TCuentaConfiguracion89& f : defecto) InsertarRegistroConsulta(FicheroTemporal, Fila(f));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  // The default list is so far in memory, and this mark is what makes closing offer to write it.
  Modificacion = true;
  Barra1->Inicializar(false, false);
}

// Passes the complete table in one call, not the changed rows, so an emptied table is passed as an
// empty list. The walk moves the current record of the table, which the bar also uses.
void TF175::GrabarConfiguracion89() {
  if (!FicheroTemporal) return;
  QList<TCuentaConfiguracion89> filas;
  for (FicheroTemporal->First(); !FicheroTemporal->Eof(); FicheroTemporal->Next()) {
    auto texto = [this](const char* c) { return FicheroTemporal->FieldByName(QString::fromLatin1(c))->AsString().trimmed(); };
    filas << TCuentaConfiguracion89{texto("COD"), texto("NOM"), texto("CTA"), texto("NOM2")};
  }
  QString error;
  if (!::GrabarConfiguracion89(filas, error))
    MensajeAviso(QStringLiteral("No se ha podido grabar la configuración de cuentas"), error);
}

// The general confirmation goes first, as it can change Action.
void TF175::FormClose(TCloseAction& Action) {
  ConfirmarCierreVentana(this, Action);
  // With another action the window is not being freed, so the table has to stay for further
  // editing.
  if (Action != caFree) return;
  if (Modificacion && Confirmar(QStringLiteral("Confirme se desea grabar la nueva configuración de cuentas"), QString(), true))
    GrabarConfiguracion89();
  // Comes after the save, which reads its rows from this table.
  Cerrar();
}
