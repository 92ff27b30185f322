/*
 * Edits the link to another program's database, which comes from file 12 or from the opener's
 * Valores. The constructor lays the local and the cloud fields over each other and gives both
 * database fields one in-memory list, FicheroBD. TipoEnlace decides which set shows and which
 * loader refills that list. A cloud link is 2 on the screen and 4 in storage, and LeerEnlace,
 * DevolverEnlace and Barra1OtrosProcesos convert between the two. Saving and leaving both go
 * through Close, where FormClose hands unsaved values back to the opener.
 */
#include "links/DialogoEnlace.h"

#include <QGroupBox>
#include <exception>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/ParametrosProtegidos.h"
#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "app/ServicioUsuarios.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Ruta.h"
#include "data/Configuracion.h"
#include "data/Condiciones.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

const QChar kSep(0x00FF);

// Widths of the group and the window by link kind.
constexpr int kGrupoLocal = 746, kVentanaLocal = 772;
constexpr int kGrupoCloud = 608, kVentanaCloud = 632;

// One save button, "Grabar datos".
QStringList BotonesEnlace() {
  QStringList l{QStringLiteral("1*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  // The padding before this line puts the caption at index 20; the padding after it brings the
  // list to 36 entries.
  l << QStringLiteral("Diskette*Grabar datos");
  while (l.size() < 36) l.append(QString());
  return l;
}

// Both database fields get the same design from here and differ in name, height and bound column.
// An empty Campo leaves the field without a column.
PropiedadesEntradaConsulta ListaBD(const char* Nombre, int Top, const char* Campo) {
  return {.Name = QString::fromLatin1(Nombre),
          .Left = 10,
          .Top = Top,
          .Barra = 1,
          .Field = QString::fromLatin1(Campo),
          .CampoEntrada1 = QStringLiteral("COD"),
          .CampoSalida1 = QStringLiteral("NOM"),
          .CamposGrid = QStringLiteral("COD(50/B.Datos),NOM(300/Denominación)"),
          .NoExiste = true,
          .Mayusculas = true,
          .LongitudEdit = 6,
          .Titulo = QStringLiteral("Base de datos"),
          .TituloEsp = 110,
          .WidthEntrada = 73,
          .WidthSalida = 300};
}

// Turns a false result into an exception, so a run of several writes stops at the first one that
// fails instead of going on to the next record.
void Grabar(int Registro, const QStringList& Columnas, const QStringList& Valores) {
  if (!GrabarRegistroParametros(Registro, Columnas, Valores))
    throw ErrorBaseDatos(QStringLiteral("No se puede grabar el registro en el fichero 12"));
}

}  // namespace

TDialogoEnlace::TDialogoEnlace(const TMiembroEnlace& Miembro, QWidget* Propietario)
    : TFormulario(Propietario), miembro(Miembro) {
  setObjectName(miembro.Nombre);
  setWindowTitle(miembro.Titulo);
  resize(kVentanaLocal, 205);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  GrupoEnlace = new QGroupBox(QStringLiteral("Enlace"), this);
  GrupoEnlace->setObjectName(QStringLiteral("GrupoEnlace"));
  GrupoEnlace->setGeometry(13, 45, kGrupoLocal, 148);
  QWidget* g = GrupoEnlace;
  TipoEnlace = new TEntrada(this, g,
                            {.Name = QStringLiteral("TipoEnlace"), .Left = 10, .Top = 22, .Barra = 1,
                             .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Tipo de enlace"),
                             .TituloEsp = 110,
                             .Items = {QStringLiteral("Enlace local"), QStringLiteral("Enlace cloud")}});
  Unidad = new TRuta(this, g,
                     {.Name = QStringLiteral("Unidad"), .Left = 10, .Top = 50, .Barra = 1,
                      .Titulo = QStringLiteral("Unidad"), .TituloEsp = 110, .LongitudEdit = 80,
                      .WidthEntrada = 560});
  BD = new TEntradaConsulta(this, g, ListaBD("BD", 78, ""));
  // Sits at the same place as Unidad (top 50), as PasswordCloud does with BD (top 78).
  // TipoEnlaceSalidaconCambio must therefore hide one set whenever it shows the other.
  UsuarioCloud = new TEntrada(this, g,
                              {.Name = QStringLiteral("UsuarioCloud"), .Left = 10, .Top = 50, .Barra = 1,
                               .LongitudEdit = 6, .Mayusculas = true, .Titulo = QStringLiteral("Usuario"),
                               .TituloEsp = 110, .EdicionWidth = 80});
  PasswordCloud = new TEntrada(this, g,
                               {.Name = QStringLiteral("PasswordCloud"), .Left = 10, .Top = 78, .Barra = 1,
                                .Tipo = Contrasena, .LongitudEdit = 6, .Mayusculas = true,
                                .Titulo = QStringLiteral("Password"), .TituloEsp = 110, .EdicionWidth = 80});
  PasswordCloud->setToolTip(QStringLiteral("Password de Cloud"));
  // Only the payroll and invoicing members bind the hosted database to a
  // column of record 1; the bar skips it while file 12 lacks it.
  BdCloud = new TEntradaConsulta(this, g, ListaBD("BdCloud", 106, miembro.DesdeParametros ? "ERECBS" : ""));
  // The bar's key field, kept hidden: PrimeraVez puts 1 in it so that the bar works on record 1.
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Barra = 1, .Field = QStringLiteral("COD"), .Tipo = Entero,
                         .Titulo = QStringLiteral("Registro (siempre 1)"), .Visible = false});
  // Exists only for members opened from the parameters screen, so Enlace is null for the others
  // and each use tests it first.
  if (miembro.DesdeParametros)
    Enlace = new TEntrada(this, this,
                          {.Name = QStringLiteral("Enlace"), .Barra = 1, .TipoEntrada = TeCheck,
                           .Titulo = QStringLiteral("Enlace"), .Visible = false});

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 12,
                   .Botones = BotonesEnlace(),
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = TipoEnlace,
                   .DesactivarEscape = true,
                   .NoBorrarMaestro = true,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  // Hands the values back before the save. FormClose then skips its own call, because SehaGrabado
  // is set by that time.
  if (miembro.DesdeParametros) Barra1->OnAntesdeGrabar = [this](QObject*, bool&) { DevolverEnlace(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  TipoEnlace->OnSalidaconCambio = [this](QObject*) { TipoEnlaceSalidaconCambio(); };
  Unidad->OnSalidaconCambio = [this](QObject*) { UnidadSalidaconCambio(); };
  // User and password share one loader, which returns quietly until both are filled, so they can
  // be typed in either order.
  UsuarioCloud->OnSalidaconCambio = [this](QObject*) { CargarBasesDatosCloud(); };
  PasswordCloud->OnSalidaconCambio = [this](QObject*) { CargarBasesDatosCloud(); };
  OnShow = MostrarVentana;
  // The list is released here, while both fields still exist. The destructor calls CerrarLista
  // again and finds nothing left to do.
  OnClose = [this](QObject*, TCloseAction& Accion) {
    FormClose();
    CerrarLista();
    Accion = caFree;
  };

  // The database list, looked up by both database fields.
  if (TAplicacion* a = ObtenerAplicacion()) {
    // Remembered so that CerrarLista can tell whether the slot number still belongs to the current
    // application.
    aplicacion = a;
    FicheroBD = CrearTablaMemoria(miembro.Tabla, QStringLiteral("S6_COD*,S40_NOM"));
    // A true result means that the list could not be registered. FicheroBD then goes back to null,
    // the state the loaders and MostrarNombre test before they touch the list.
    if (a->AbrirFicheroClientDataSet(FicheroBD, NumFicheroBD)) {
      delete FicheroBD;
      FicheroBD = nullptr;
      NumFicheroBD = 0;
    }
  }
  CargarBasesDatosLocal();
  // Both fields look at the same table and slot, so loading the databases of one link kind
  // replaces those of the other.
  for (TEntradaConsulta* c : {BD, BdCloud}) {
    c->FicheroDataSet = FicheroBD;
    c->FicheroSalida = NumFicheroBD;
    c->RefrescarFicherosTemporales();
  }
  Loaded();
}

TDialogoEnlace::~TDialogoEnlace() { CerrarLista(); }

// Detaches both fields before the list goes, so that neither keeps a pointer to it. The slot is
// closed through the application that registered the list; if that one is gone or replaced, the
// number means nothing to the current one and the list is deleted directly.
void TDialogoEnlace::CerrarLista() {
  if (!FicheroBD) return;
  for (TEntradaConsulta* c : {BD, BdCloud}) c->FicheroDataSet = nullptr;
  // The slot belongs to the application the list was registered with.
  TAplicacion* a = ObtenerAplicacion();
  if (a && a == aplicacion && NumFicheroBD != 0)
    a->CerrarFicheroClientDataSet(FicheroBD, NumFicheroBD);
  else
    delete FicheroBD;
  // Clearing both members makes a second call harmless, which matters because closing and
  // destruction each make one.
  FicheroBD = nullptr;
  NumFicheroBD = 0;
}

int TDialogoEnlace::Execute() { return exec(); }

// The options count from 1, local then cloud. An unset kind, 0, therefore counts as local.
bool TDialogoEnlace::Alojado() const { return TipoEnlace->Valor().toInt() == 2; }

// The order matters: leaving the key field with 1 makes the bar take record 1, and LeerEnlace then
// fills the link fields. The change flag is cleared last, so that this filling does not count as
// an edit when FormClose tests it.
void TDialogoEnlace::PrimeraVez() {
  Codigo->setValor(1);
  Barra1->SalidaCampoClave(1, Codigo);
  LeerEnlace();
  Barra1->setHayModificacion(false);
  SehaGrabado = false;
}

void TDialogoEnlace::Barra1DespuesdeLeer() {
  // Without record 1 nothing can be saved from the dialog.
  OcultarBarraSinRegistro(Barra1, this, reducido);
}

// Takes the values from Valores or straight from records 15 and 16, as the bar itself works on
// record 1. A record that is not found leaves its values at 0 or empty, which shows as a local
// link without data.
void TDialogoEnlace::LeerEnlace() {
  int tipo = 0;
  QString unidad, bd, usuario, password;
  if (miembro.DesdeParametros) {
    tipo = Valores.Tipo;
    unidad = Valores.Unidad;
    bd = Valores.BD;
    usuario = Valores.Usuario;
    password = Valores.Password;
  } else {
    for (const TFilaDatos& f :
         LeerFilasFichero(12, QStringLiteral("COD"), 0, "COD>=15 AND COD<=16"_sql)) {
      // The row is unprotected before a column is read from it; the raw row f serves no other
      // purpose.
      const TFilaDatos fila = DesprotegerFilaParametros(f);
      const int registro = fila.value(QStringLiteral("COD")).toInt();
      if (registro == 15) {
        tipo = fila.value(QStringLiteral("CODADM")).toInt();
        bd = fila.value(QStringLiteral("CONDOB")).toString().trimmed();
        unidad = fila.value(QStringLiteral("DOMEMP")).toString().trimmed();
      } else if (registro == 16) {
        usuario = fila.value(QStringLiteral("REPIV1")).toString().trimmed();
        password = fila.value(QStringLiteral("REPIV2")).toString().trimmed();
      }
    }
  }
  // A stored 4 shows as 2, a stored 2 as 1, and 0 or 1 stay as they are. Testing for 4 first keeps
  // the old 2 from being taken for the cloud option.
  if (tipo == 4) {
    TipoEnlace->setValor(2);
    BdCloud->setValor(bd);
    UsuarioCloud->setValor(usuario);
    PasswordCloud->setValor(password);
  } else {
    // A stored 2 is the old local kind.
    TipoEnlace->setValor(tipo == 2 ? 1 : tipo);
    Unidad->setValor(unidad);
    BD->setValor(bd);
  }
  // Must follow the assignments above: it reads the unit, or the user and password, to load the
  // list and then looks up the name of the code just set.
  TipoEnlaceSalidaconCambio();
  if (Enlace) Enlace->setValor(Valores.Enlace);
}

// Finding the code also places the list on its row, from which NOM is read. An empty or unknown
// code leaves the shown name untouched.
void TDialogoEnlace::MostrarNombre(TEntradaConsulta* Campo) {
  const QString codigo = Campo->Text().trimmed();
  if (codigo.isEmpty() || !FicheroBD) return;
  if (BuscarClaveConsulta(FicheroBD, codigo))
    Campo->AsignarCampoSalida(FicheroBD->FieldByName(QStringLiteral("NOM"))->AsString().trimmed());
}

// Brings the whole dialog in line with the chosen kind: widths, visible fields, list and focus.
// LeerEnlace calls it too, so a loaded link takes the same path as a change by the user.
void TDialogoEnlace::TipoEnlaceSalidaconCambio() {
  const bool alojado = Alojado();
  GrupoEnlace->resize(alojado ? kGrupoCloud : kGrupoLocal, GrupoEnlace->height());
  resize(alojado ? kVentanaCloud : kVentanaLocal, height());
  for (QWidget* w : std::initializer_list<QWidget*>{UsuarioCloud, PasswordCloud, BdCloud}) w->setVisible(alojado);
  for (QWidget* w : std::initializer_list<QWidget*>{Unidad, BD}) w->setVisible(!alojado);
  // In both branches the list is loaded before MostrarNombre searches it; the other way round the
  // code would be looked up among the databases shown before.
  if (!alojado) {
    UnidadSalidaconCambio();
    MostrarNombre(BD);
    Unidad->Foco();
  } else {
    // With user and password filled this asks the users service, also when the dialog opens on a
    // stored cloud link.
    CargarBasesDatosCloud();
    MostrarNombre(BdCloud);
    // Comes last and so overrides the focus that CargarBasesDatosCloud may have put on BdCloud.
    UsuarioCloud->Foco();
  }
}

void TDialogoEnlace::UnidadSalidaconCambio() { CargarBasesDatosLocal(); }

void TDialogoEnlace::CargarBasesDatosLocal() {
  if (!FicheroBD) return;
  // Emptied ahead of the early returns, so codes of an earlier unit are not still offered when
  // nothing new is read.
  FicheroBD->EmptyDataSet();
  if (Alojado()) return;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  QString unidad = Unidad->Valor().toString().trimmed();
  QStringList lineas;
  try {
    // Without a unit the @BD lines come from the current configuration; with one they are read for
    // that unit and the application's root path.
    if (unidad.isEmpty()) {
      lineas = LeerFicheroConfiguracionActual(miembro.Programa, QStringLiteral("@BD"), QString());
    } else {
      // A drive letter gets its colon; a folder is used as it is.
      if (unidad.size() == 1) unidad += QLatin1Char(':');
      lineas = LeerFicheroConfiguracion(unidad, a->RutaRaiz, miembro.Programa, QString(), QStringLiteral("@BD"));
    }
  } catch (const ErrorPrograma&) {
    // No registry there: the list stays empty and a code can be typed.
    lineas.clear();
  }
  for (const QString& linea : lineas) {
    const QString clave = ClaveLinea(linea);
    if (!clave.startsWith(QLatin1String("BD"))) continue;
    // The code is what follows the prefix: a key BD001 gives 001.
    const QString codigo = clave.mid(2);
    // The code names folders and tables: another one is not offered.
    if (!CodigoEmpresaValido(codigo)) {
      // The list is read again on each change of unit or kind, so the set has to outlast one load
      // to keep the same warning from coming back.
      if (!rehusados.contains(codigo)) {
        rehusados.insert(codigo);
        MensajeAviso(QStringLiteral("Código de empresa no válido: ") + codigo);
      }
      continue;
    }
    // The value holds several parts split by kSep and the first is the name. It is cut to 40
    // characters, the size NOM has in the list's definition.
    const QString nombre = ValorLinea(linea).section(kSep, 0, 0);
    // The row is created by its key first, because ModificarCampos then uses that key to fill in
    // the name.
    InsertarRegistroConsulta(FicheroBD, codigo);
    ModificarCampos(FicheroBD, codigo, QStringLiteral("NOM"), nombre.left(40));
  }
}

// Asks the users service for the databases of this user and password. An answer without codes, a
// failed call and a missing list end alike: a warning, three emptied fields and the focus back on
// the user.
void TDialogoEnlace::CargarBasesDatosCloud() {
  const QString usuario = UsuarioCloud->Valor().toString().trimmed();
  const QString password = PasswordCloud->Valor().toString().trimmed();
  if (usuario.isEmpty() || password.isEmpty()) return;
  QStringList codigos, nombres;
  try {
    const DatosBasesdeDatos d =
        ObtenerServicioUsuarios(false, QString())->CodigoBasesdeDatos(usuario, password, miembro.ProgramaServicio);
    codigos = d.Codigos.Valor();
    nombres = d.Nombres.Valor();
  } catch (const std::exception&) {
    // A failed call counts as an answer with no databases.
    codigos.clear();
  }
  if (codigos.isEmpty() || !FicheroBD) {
    MensajeAviso(QStringLiteral("El usuario indicado no tiene acceso a ninguna base de datos"));
    // Emptying the credentials also makes later calls return at once until both have been typed
    // again.
    UsuarioCloud->setValor(QString());
    PasswordCloud->setValor(QString());
    BdCloud->setValor(QString());
    UsuarioCloud->Foco();
    return;
  }
  // The former list is dropped only now, when an answer with databases is in; a refused user
  // leaves its rows alone.
  FicheroBD->EmptyDataSet();
  for (int i = 0; i < codigos.size(); ++i) {
    const QString codigo = codigos.at(i).trimmed();
    // A code with kSep in it is left out, since that character separates user, password and
    // database in a hosted link.
    if (codigo.isEmpty() || codigo.contains(kSep)) continue;
    InsertarRegistroConsulta(FicheroBD, codigo);
    // value(i) gives an empty text past the end of the list, so fewer names than codes does no
    // harm.
    ModificarCampos(FicheroBD, codigo, QStringLiteral("NOM"), nombres.value(i).left(40));
  }
  // A single database leaves nothing to choose, so it is filled in and its name shown; otherwise
  // the user is taken to the field.
  if (codigos.size() == 1) {
    BdCloud->setValor(codigos.first().trimmed());
    MostrarNombre(BdCloud);
  } else {
    BdCloud->Foco();
  }
}

// Starts from a copy of Valores and overwrites just the fields of the chosen kind. A local link
// thus hands Usuario and Password back as they came, and a cloud link does so with Unidad.
void TDialogoEnlace::DevolverEnlace() {
  if (!Devolucion) return;
  *Devolucion = Valores;
  if (Alojado()) {
    Devolucion->Tipo = 4;
    Devolucion->Usuario = UsuarioCloud->Valor().toString();
    Devolucion->Password = PasswordCloud->Valor().toString();
    Devolucion->BD = BdCloud->Valor().toString();
  } else {
    Devolucion->Tipo = TipoEnlace->Valor().toInt();
    Devolucion->Unidad = Unidad->Valor().toString();
    Devolucion->BD = BD->Valor().toString();
  }
}

// Function 27 closes the dialog and other numbers are ignored here. Leaving the field first lets
// its change handler run before FormClose collects the values.
void TDialogoEnlace::Barra1Funcion(int Funcion) {
  if (Funcion != 27) return;
  // The field being left runs its exit first.
  SelectNext(true);
  Close();
}

// Writes the link where the linked program's settings live. Kind and database follow the chosen
// option, while unit, user and password are written for either kind, so fields of the hidden set
// are stored as they stand, empty if not filled.
void TDialogoEnlace::Barra1OtrosProcesos() {
  const bool alojado = Alojado();
  const QString tipo = QString::number(alojado ? 4 : TipoEnlace->Valor().toInt());
  const QString bd = (alojado ? BdCloud->Valor() : BD->Valor()).toString().trimmed();
  const QString unidad = Unidad->Valor().toString().trimmed();
  const QString usuario = UsuarioCloud->Valor().toString().trimmed();
  const QString password = PasswordCloud->Valor().toString().trimmed();
  const QString enlace = Enlace ? Enlace->Valor().toString() : QString();
  if (miembro.Programa == QLatin1String("DUVUVU")) {
    // Columns and values are matched by position, so both lists of a Grabar call must change
    // together.
    Grabar(1, {QStringLiteral("BDNOM")}, {bd});
    Grabar(14, {QStringLiteral("DIG"), QStringLiteral("EFEPAG"), QStringLiteral("RES115")}, {tipo, usuario, password});
    Grabar(15, {QStringLiteral("UNIGES")}, {unidad});
    Grabar(20, {QStringLiteral("SOPIV3")}, {enlace});
  } else if (miembro.Programa == QLatin1String("VZKREC")) {
    Grabar(1, {QStringLiteral("BDGES"), QStringLiteral("UNIGES")}, {bd, unidad});
    Grabar(14, {QStringLiteral("TIPIVA"), QStringLiteral("REPIV3"), QStringLiteral("REPIV4")},
           {tipo, usuario, password});
    Grabar(20, {QStringLiteral("REPIV1")}, {enlace});
  } else {
    // These are the columns LeerEnlace reads back from records 15 and 16; a change here needs the
    // same change there.
    Grabar(15, {QStringLiteral("CONDOB"), QStringLiteral("CODADM"), QStringLiteral("DOMEMP")}, {bd, tipo, unidad});
    Grabar(16, {QStringLiteral("REPIV1"), QStringLiteral("REPIV2")}, {usuario, password});
  }
  // Follows the last write, so the parameters are not reloaded from a half-written link. A Grabar
  // that throws skips it.
  LeerParametrosEmpresa();
}

void TDialogoEnlace::Barra1DespuesdeGrabar() {
  // Set before Close, because closing runs FormClose, which would otherwise hand the values back
  // again.
  SehaGrabado = true;
  if (CerrarFicha) *CerrarFicha = true;
  Close();
}

// Does nothing for a member that keeps its link in file 12 alone. For the others, closing without
// saving still passes the edited values to the parameters screen, and pending changes mark its
// record as changed.
void TDialogoEnlace::FormClose() {
  if (!miembro.DesdeParametros) return;
  if (!SehaGrabado) DevolverEnlace();
  if (Barra1->HayModificacion() && MarcarParametros) *MarcarParametros = true;
}
