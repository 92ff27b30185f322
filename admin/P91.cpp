/*
 * Builds and runs the company maintenance screen: a form over a memory table with one row per
 * company, filled from file 921 or, in the remote version, from the application's own data.
 * Entering a code makes the record bar read the row and call Barra1DespuesdeLeer, which opens the
 * company's database, copies its sheet into the row and has the bar read again. Saving runs the
 * other way: Barra1AntesdeGrabar gathers row and entries with FichaPantalla and writes the
 * database before the bar stores the row. Deleting passes through three handlers that share
 * BDAnterior. The flags NoLeer, LecturaFallida and MarcaSoloDepSoc, set while reading, decide what
 * later steps may do.
 */
#include "admin/P91.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "accounting/DocumentosEmpresa.h"
#include "accounting/EstadoOpciones.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "app/DatosPrincipal.h"
#include "app/EmpresaGeneral.h"
#include "app/VentanaPrincipal.h"
#include "admin/P91B.h"
#include "admin/LogoEmpresa.h"
#include "admin/P91Crear.h"
#include "admin/P91D.h"
#include "admin/P91Documentos.h"
#include "admin/P91Seguridad.h"
#include "admin/P91Socios.h"
#include "common/Mensajes.h"
#include "controls/Memoria.h"
#include "controls/Iban.h"
#include "data/ClaveEmpresa.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/TablasMemoria.h"
#include "listings/ListadoBarraInforme.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/ManejadoresPantalla.h"
#include "recordbar/NIFPostal.h"

namespace {

// Each item is a type letter with its width, an underscore and the column name: S40_NOMEMP is the
// text column NOMEMP of 40 characters, I_TIPEMP a whole number, M_OBJSOC a long text. Entries bind
// to these names without the prefix, and Barra1DespuesdeLeer drops sheet values whose name has no
// column here.
const QString kDefinicion = QStringLiteral(
    "S6_COD*,S40_NOMEMP,S14_CIFEMP,I_TIPEMP,I_FECCON,I_TIPREG,S2_VIAEMP,S30_DOMEMP,S4_NUMEMP,S2_ESCEMP,S2_PISEMP,"
    "S2_PUEEMP,S30_TELEMP,I_POSEMP,S30_POBEMP,S30_PROEMP,S14_FAX,I_CODADM,S40_PERCON,S4_LET,S1_AGR,I_ENT,"
    "S30_NOMENT,S4_SUC,S30_NOMSUC,S40_TELPER,S60_MAIPER,S1_BAJ,S2_DC,R_CTA,S34_CCC,S6_CONTRA,S1_COMBIE,I_DIG,"
    "I_DIGAUX,I_TIPPLA,I_USU1,I_USU2,I_USU3,I_USU4,I_USU5,I_USU6,I_USU7,I_USU8,I_USU9,I_USU10,I_USU11,I_USU12,"
    "I_USU13,I_USU14,I_USU15,I_USU16,I_USU17,I_USU18,I_USU19,I_USU20,I_USU21,I_USU22,I_USU23,I_USU24,I_USU25,"
    "I_USU26,I_USU27,I_USU28,I_USU29,I_USU30,S30_DIREMP,S60_EMAIL,I_REGMER,I_TOM,I_FOL,S10_HOJ,I_FORADM,S8_CERTI,"
    "S8_MEMO,M_OBJSOC,M_OBS,I_FORCUE,S40_WEB,S1_UNINOM,S1_UNISOC,S6_BDSOC,I_TBDSOC,I_EMPSOC,I_TBDNOM,S6_UNSAAS,"
    "S6_PNSAAS,S6_BDNOM,S6_USSAAS,S6_PSSAAS");

QStringList BotonesEmpresas() {
  return DescripcionBotones({QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("4*"), QStringLiteral("3*")},
                            {QStringLiteral("Diskette*Grabar Empresa"), QStringLiteral("Borrado*Borrar Empresa"),
                             QStringLiteral("Nuevo*Limpiar campos de pantalla"),
                             QStringLiteral("Listado*Listado de empresas")});
}

// The columns of a company in file 921 and where the screen's table and
// the listing's table keep them.
struct TColumnaEmpresa921 {
  const char* Origen;
  const char* Tabla;
  const char* Listado;
};
// Both users of this table walk all its rows, so an Origen added here must also be in the column
// lists they pass to RecorrerEmpresas921, Tabla must exist in kDefinicion and Listado in the
// definition of Listado91. For example CIF of file 921 goes to CIFEMP on the screen and to CIF in
// the listing.
constexpr TColumnaEmpresa921 kColumnasEmpresa921[] = {
    {"DAT", "COD", "COD"},       {"CIF", "CIFEMP", "CIF"}, {"EMP", "NOMEMP", "NOM"}, {"DIR", "DIREMP", "DIR"},
    {"POB", "POBEMP", "POB"},    {"PRO", "PROEMP", "PRO"}, {"BAJ", "BAJ", "BAJ"}};

// The companies of the accounting program (PRG 8) in file 921 in the order
// Orden, each handed to Fila with a reader of its columns Columnas as
// trimmed texts; file 921 closed before and after, an error told.
void RecorrerEmpresas921(TAplicacion& a, const QString& Orden, const QString& Columnas,
                         const std::function<void(const std::function<QString(const char*)>& Valor)>& Fila) {
  // The try covers the calls to Fila too, so an exception while a row is being copied also ends
  // the walk and is told here. Rows handed over before it stay where Fila put them.
  try {
    a.CerrarFichero(921);
    const TConsultaAbierta q{AbrirConsulta(921, Orden, Columnas, 0, TCadenaFiltro(Igual(QStringLiteral("PRG"), 8)))};
    // A query that did not open counts as no companies. The reader given to Fila refers to q and
    // its current row, so it is good only during that call and must not be kept.
    if (q)
      for (q->First(); !q->Eof(); q->Next())
        Fila([&q](const char* c) { return q->FieldByName(QLatin1String(c))->AsString().trimmed(); });
    a.CerrarFichero(921);
  } catch (const std::exception& e) {
    MensajeAviso(MensajeExcepcion(e));
  }
}

// Closes the files used for a company other than the active one. Each has its own try, so one that
// fails to close does not keep the next ones open. Called before a company is read or saved, after
// it is read and when the form closes.
void CerrarFicherosSegunda(TAplicacion& a) {
  for (int f : {8012, 8033, 8049}) {
    try {
      a.CerrarFichero(f);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace

// The order of construction counts: entries first, in the order Tab follows, then the bar options
// that point to them, then the memory table that CargarEmpresas fills, and Loaded at the end, when
// everything it may touch exists.
TF91::TF91(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F91"));
  setWindowTitle(QStringLiteral("Mantenimiento de empresas"));
  resize(760, 574);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  // Shared recipe for the plain upper-case text entries. Barra = 1 matters beyond the layout:
  // FichaPantalla and RecogerEmpresaComun find the entries by walking the data controls of bar 1,
  // and match them by Field.
  const auto texto = [this](const char* nombre, int izquierda, int arriba, const char* campo, int longitud,
                            const QString& titulo, int espacio, int ancho) {
    return new TEntrada(this, this,
                        {.Name = QLatin1String(nombre), .Left = izquierda, .Top = arriba, .Barra = 1,
                         .Field = QLatin1String(campo), .LongitudEdit = longitud, .Mayusculas = true,
                         .Titulo = titulo, .TituloEsp = espacio, .EdicionWidth = ancho});
  };
  // Takes capitals and digits up to six characters, the width of COD. That a digit may not come
  // first cannot be said with Caracteres, so CodigoSalidaconCambio checks it on leaving the entry.
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 40, .Barra = 1,
                         .Caracteres = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
                         .Field = QStringLiteral("COD"), .LongitudEdit = 6, .Mayusculas = true,
                         .Titulo = QStringLiteral("Código"), .TituloEsp = 100, .EdicionWidth = 60});
  // Beside the code, on its row: made after it, so that Tab goes from the
  // code to it and from the bank account on to the contact.
  Contrasena = new TEntrada(this, this,
                            {.Name = QStringLiteral("Contrasena"), .Left = 460, .Top = 40, .Barra = 1,
                             .Field = QStringLiteral("CONTRA"), .LongitudEdit = 6, .Mayusculas = true,
                             .Titulo = QStringLiteral("Contraseña"), .TituloEsp = 70, .EdicionWidth = 70});
  Contrasena->setToolTip(QStringLiteral("Sólo se permitirá acceder a los movimientos indicados como de tipo 'D' "
                                        "indicando esta contraseña opcional"));
  NIF = texto("NIF", 10, 66, "CIFEMP", 10, QStringLiteral("N.I.F."), 100, 100);
  RazonSocial = texto("RazonSocial", 250, 66, "NOMEMP", 40, QStringLiteral("Nombre ó Razón Social"), 130, 263);
  RazonSocial->setObligatorio(true);
  TipoEmpresa = new TEntrada(this, this,
                             {.Name = QStringLiteral("TipoEmpresa"), .Left = 10, .Top = 92, .Barra = 1,
                              .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPEMP"), .Tipo = Entero,
                              .Titulo = QStringLiteral("Tipo de empresa"), .TituloEsp = 100, .ComboWidth = 180,
                              .Items = {QStringLiteral("Sociedad Limitada"), QStringLiteral("Sociedad Anónima"),
                                        QStringLiteral("Sociedad Cooperativa"), QStringLiteral("Persona Física"),
                                        QStringLiteral("Comunidad de Bienes"), QStringLiteral("U.T.E.")}});
  // The plan and its digits are for display: they are filled from the company read and cannot be
  // typed here. OcultarPlan decides whether they are seen at all.
  TipoPlan = new TEntrada(this, this,
                          {.Name = QStringLiteral("TipoPlan"), .Left = 300, .Top = 92, .Barra = 1,
                           .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPPLA"), .Tipo = Entero,
                           .Titulo = QStringLiteral("Tipo de plan de cuentas"), .TituloEsp = 140, .ComboWidth = 200,
                           .Items = PlanesCuentas(),
                           .Enabled = false});
  Digitos = new TEntrada(this, this,
                         {.Name = QStringLiteral("Digitos"), .Left = 300, .Top = 118, .Barra = 1,
                          .Field = QStringLiteral("DIG"), .Tipo = Entero, .LongitudEdit = 2,
                          .Titulo = QStringLiteral("Dígitos"), .TituloEsp = 140, .EdicionWidth = 30,
                          .Enabled = false});
  Auxiliar = new TEntrada(this, this,
                          {.Name = QStringLiteral("Auxiliar"), .Barra = 1, .Field = QStringLiteral("DIGAUX"),
                           .Tipo = Entero, .LongitudEdit = 2, .Titulo = QStringLiteral("Auxiliares"),
                           .Visible = false});
  BajaEmpresa = new TEntrada(this, this,
                             {.Name = QStringLiteral("BajaEmpresa"), .Left = 10, .Top = 118, .Barra = 1,
                              .TipoEntrada = TeCheck, .Field = QStringLiteral("BAJ"),
                              .Titulo = QStringLiteral("Empresa de baja"), .TituloEsp = 100,
                              .StopenCheck = true});
  TipodeVia = texto("TipodeVia", 10, 150, "VIAEMP", 2, QStringLiteral("Tipo de Vía"), 100, 30);
  Domicilio = texto("Domicilio", 150, 150, "DOMEMP", 30, QStringLiteral("Domicilio"), 60, 230);
  DirNumero = texto("DirNumero", 450, 150, "NUMEMP", 4, QStringLiteral(" Número"), 50, 40);
  DirEscalera = texto("DirEscalera", 10, 176, "ESCEMP", 2, QStringLiteral("Escalera"), 100, 30);
  DirPiso = texto("DirPiso", 150, 176, "PISEMP", 2, QStringLiteral("    Piso"), 60, 30);
  DirPuerta = texto("DirPuerta", 250, 176, "PUEEMP", 2, QStringLiteral("  Puerta"), 60, 30);
  // The postcode is a whole number here, in the table and in the registry record, so 08001 travels
  // as 8001. Compare it as a number, not as text.
  Postal = new TEntrada(this, this,
                        {.Name = QStringLiteral("Postal"), .Left = 10, .Top = 202, .Barra = 1, .Ceros = true,
                         .Field = QStringLiteral("POSEMP"), .Tipo = Entero, .LongitudEdit = 5,
                         .Titulo = QStringLiteral(" C.Postal"), .TituloEsp = 100, .EdicionWidth = 60});
  Poblacion = texto("Poblacion", 200, 202, "POBEMP", 30, QStringLiteral("Población"), 70, 230);
  Provincia = texto("Provincia", 10, 228, "PROEMP", 30, QStringLiteral("Provincia"), 100, 230);
  Telefono = texto("Telefono", 10, 254, "TELEMP", 50, QStringLiteral("Teléfonos"), 100, 230);
  Fax = texto("Fax", 380, 254, "FAX", 14, QStringLiteral("Fax"), 40, 120);
  EMail = new TEntrada(this, this,
                       {.Name = QStringLiteral("EMail"), .Left = 10, .Top = 280, .Barra = 1,
                        .Field = QStringLiteral("EMAIL"), .LongitudEdit = 60,
                        .Titulo = QStringLiteral("Correo electrónico"), .TituloEsp = 100, .EdicionWidth = 300});
  Web = new TEntrada(this, this,
                     {.Name = QStringLiteral("Web"), .Left = 10, .Top = 306, .Barra = 1, .Field = QStringLiteral("WEB"),
                      .LongitudEdit = 40, .Titulo = QStringLiteral("Página Web"), .TituloEsp = 100,
                      .EdicionWidth = 363});
  // 24 characters is the length of a Spanish IBAN; the column CCC holds up to 34, the longest an
  // IBAN can be.
  CCC = new TIban(this, this,
                  {.Name = QStringLiteral("CCC"), .Left = 10, .Top = 332, .Barra = 1, .Field = QStringLiteral("CCC"),
                   .Titulo = QStringLiteral("Datos bancarios (IBAN / CCC)"), .TituloEsp = 170, .LongitudEdit = 24,
                   .EdicionWidth = 250, .SalidaWidth = 150});
  auto* contacto = new QLabel(QStringLiteral("Persona de Contacto"), this);
  contacto->move(10, 362);
  PersonaContacto = new TEntrada(this, this,
                                 {.Name = QStringLiteral("PersonaContacto"), .Left = 10, .Top = 380, .Barra = 1,
                                  .Field = QStringLiteral("PERCON"), .LongitudEdit = 40,
                                  .Titulo = QStringLiteral("Nombre"), .TituloEsp = 100, .EdicionWidth = 263});
  TelefonoContacto = new TEntrada(this, this,
                                  {.Name = QStringLiteral("TelefonoContacto"), .Left = 10, .Top = 406, .Barra = 1,
                                   .Field = QStringLiteral("TELPER"), .LongitudEdit = 40,
                                   .Titulo = QStringLiteral("Teléfono"), .TituloEsp = 100, .EdicionWidth = 200});
  MailContacto = new TEntrada(this, this,
                              {.Name = QStringLiteral("MailContacto"), .Left = 330, .Top = 406, .Barra = 1,
                               .Field = QStringLiteral("MAIPER"), .LongitudEdit = 60,
                               .Titulo = QStringLiteral("Correo electrónico"), .TituloEsp = 110,
                               .EdicionWidth = 200});
  // The users allowed into the company: edited by the security dialog,
  // carried here.
  for (int i = 1; i <= 30; ++i)
    Usuario[i] = new TEntrada(this, this,
                              {.Name = QStringLiteral("Usuario%1").arg(i), .Barra = 1,
                               .Field = QStringLiteral("USU%1").arg(i), .Tipo = Entero, .LongitudEdit = 4,
                               .Visible = false});
  // The deposit data: edited by its dialog, carried here.
  const auto oculto = [this](const char* nombre, const char* campo, TEntradaTipo tipo, int longitud) {
    return new TEntrada(this, this,
                        {.Name = QLatin1String(nombre), .Barra = 1, .Field = QLatin1String(campo), .Tipo = tipo,
                         .LongitudEdit = longitud, .Visible = false});
  };
  // These entries are hidden but belong to bar 1, so their values go into the sheet with the
  // visible ones. Their types follow the columns of kDefinicion: HOJ, CERTI and MEMO are texts,
  // the others whole numbers.
  RegistroMercantil = oculto("RegistroMercantil", "REGMER", Entero, 3);
  Tomo = oculto("Tomo", "TOM", Entero, 6);
  Folio = oculto("Folio", "FOL", Entero, 6);
  Hoja = oculto("Hoja", "HOJ", Texto, 10);
  FormaAdministracion = oculto("FormaAdministracion", "FORADM", Entero, 4);
  Certificacion = oculto("Certificacion", "CERTI", Texto, 8);
  Memoria = oculto("Memoria", "MEMO", Texto, 8);
  // The long text of OBJSOC needs a TMemoria control, which is set up by calls instead of options.
  // It is not related to the entry named Memoria above, which is a text of eight characters.
  ObjetoSocial = new TMemoria(this, this);
  ObjetoSocial->setObjectName(QStringLiteral("ObjetoSocial"));
  ObjetoSocial->setName(QStringLiteral("ObjetoSocial"));
  ObjetoSocial->setBarra(1);
  ObjetoSocial->setField(QStringLiteral("OBJSOC"));
  ObjetoSocial->hide();
  // With NoFocus a click leaves the focus in the entry being edited, so pressing a button does not
  // by itself count as leaving that entry. Without autoDefault the Enter key in a dialog is not
  // turned into a press of the button.
  const auto boton = [this](const char* nombre, const QString& texto, int arriba) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nombre));
    b->setGeometry(600, arriba, 150, 24);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  Logo = new TLogoEmpresa(this);
  Logo->setGeometry(650, 66, 100, 100);
  BotonCuentasSI = boton("BotonCuentasSI", QStringLiteral("Depósito de Cuentas"), 176);
  BotonUsuariosSI = boton("BotonUsuariosSI", QStringLiteral("Seguridad"), 204);
  BotonSociedadesSI = boton("BotonSociedadesSI", QStringLiteral("Impuesto Sociedades"), 232);
  QObject::connect(BotonCuentasSI, &QPushButton::clicked, this, [this] { BotonCuentasSIClick(); });
  QObject::connect(BotonUsuariosSI, &QPushButton::clicked, this, [this] { BotonUsuariosSIClick(); });
  QObject::connect(BotonSociedadesSI, &QPushButton::clicked, this, [this] { BotonSociedadesSIClick(); });

  Activas = new QRadioButton(QStringLiteral("Activas"), this);
  Activas->setObjectName(QStringLiteral("Activas"));
  Activas->move(10, 436);
  NoActivas = new QRadioButton(QStringLiteral("No activas"), this);
  NoActivas->setObjectName(QStringLiteral("NoActivas"));
  NoActivas->move(110, 436);
  ActivasNoActivas = new QRadioButton(QStringLiteral("Todas"), this);
  ActivasNoActivas->setObjectName(QStringLiteral("ActivasNoActivas"));
  ActivasNoActivas->move(230, 436);
  for (auto [b, f] : {std::pair{Activas, 1}, std::pair{NoActivas, 2}, std::pair{ActivasNoActivas, 3}}) {
    b->setFocusPolicy(Qt::NoFocus);
    const int filtro = f;
    // The signal is clicked and not toggled because VisualizarBD itself calls setChecked: clicked
    // comes only from the user, while toggled would call VisualizarBD again from inside.
    QObject::connect(b, &QRadioButton::clicked, this, [this, filtro] { VisualizarBD(filtro); });
  }
  Tabla = new TTabla(this, this, {.Name = QStringLiteral("Tabla"), .Left = 10, .Top = 460, .Width = 740, .Lineas = 4});
  // The names are columns of the memory table. DIREMP, the address in one text, has no entry on
  // the form: it comes from the registry and Barra1AntesdeGrabar refreshes it after a save.
  Tabla->setColumns({{QStringLiteral("COD"), QStringLiteral("Código"), 60, Qt::AlignLeft},
                     {QStringLiteral("CIFEMP"), QStringLiteral("N.I.F."), 90, Qt::AlignLeft},
                     {QStringLiteral("NOMEMP"), QStringLiteral("Nombre ó Razón Social"), 250, Qt::AlignLeft},
                     {QStringLiteral("DIREMP"), QStringLiteral("Dirección"), 150, Qt::AlignLeft},
                     {QStringLiteral("POBEMP"), QStringLiteral("Población"), 120, Qt::AlignLeft},
                     {QStringLiteral("BAJ"), QStringLiteral("Baja"), 40, Qt::AlignCenter}});

  // Applied once the entries and the grid exist, since the options take their pointers: Codigo is
  // the key that starts a reading and NIF the entry that gets the focus after it.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesEmpresas(),
                   .Grid = Tabla,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = NIF,
                   .Construir = true});
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  // The bool reference is the handler's answer to the bar: left alone, the bar goes on to write or
  // delete the row; set to true, it stops.
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra1->OnAntesdeBorrar = [this](QObject*, bool& NoBorrar) { Barra1AntesdeBorrar(NoBorrar); };
  Barra1->OnBorrar = [this](QObject*) { Barra1Borrar(); };
  Barra1->OnComprobarListado = [this](QObject*, bool&) { Barra1ComprobarListado(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { Barra1DespuesdeBorrar(); };
  Barra1->OnNuevo = [this](QObject*) {
    Logo->Limpiar();
    OcultarPlan(true);
    PaginaSocios->Vaciar();
    PaginaDocumentos->Vaciar();
  };
  Codigo->OnSalidaconCambio = [this](QObject*) { CodigoSalidaconCambio(); };
  // A natural person's name is "Apellidos, Nombre"; the postcode fills the
  // town and province, and a town typed is kept for the postcode.
  const TCamposNIFPostal nif{.NIF = NIF, .NombreFiscal = RazonSocial, .Postal = Postal, .Poblacion = Poblacion,
                             .Provincia = Provincia};
  // The lambda copies nif, a group of pointers to entries that the form owns, so it stays good
  // after the constructor's local variable is gone.
  RazonSocial->OnSalidaconCambio = [nif](QObject*) {
    ComprobarNombrePersonaFisica(nif, QStringLiteral("El formato debe ser <Apellidos, Nombre>"));
  };
  NIF->OnSalidaconCambio = [this](QObject*) { NIFSalidaconCambio(); };
  ConectarNIFPostal(nif);
  Contrasena->OnSalidaconCambio = [this](QObject*) { ContrasenaSalidaconCambio(); };

  // FormCreate: the companies of the registry.
  FicheroTabla = CrearTablaMemoria(QStringLiteral("Contabilidades"), kDefinicion);
  Barra1->AsignarTemporalaBarra(FicheroTabla, NumeroFicheroTabla);
  CargarEmpresas();
  FicheroListado = CrearTablaMemoria(QStringLiteral("Listado91"),
                                     QStringLiteral("S6_COD*,S40_NOM,S14_CIF,S40_DIR,S30_POB,S30_PRO,S1_BAJ"));
  FicheroListado->CreateDataSet();
  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Titulo = QStringLiteral("Contabilidades");
  // The name after {4} is a column of Listado91 and the text after {5} its heading; a column
  // renamed in that definition must be renamed here and in kColumnasEmpresa921.
  Informe1->Cabecera = {QStringLiteral("{1}1{4}COD{5}Código{7}1{9}1"),
                        QStringLiteral("{1}1{4}CIF{5}N.I.F.{7}100{9}1"),
                        QStringLiteral("{1}1{4}NOM{5}Empresa{7}210{9}1"),
                        QStringLiteral("{1}1{4}DIR{5}Dirección{7}450{9}1"),
                        QStringLiteral("{1}1{4}POB{5}Población{7}700{9}1"),
                        QStringLiteral("{1}1{4}PRO{5}Provincia{7}850{9}1"),
                        QStringLiteral("{1}1{4}BAJ{5}Baja{7}1000{9}1")};
  ListadoInforme1 = std::make_unique<TListadoBarraInforme>(*Informe1);
  Barra1->setListado1(ListadoInforme1.get());
  Cuaderno = CrearCuadernoF91(*this);

  OnShow = MostrarVentana;
  // ConfirmarCierreVentana may change Accion, so it goes first. The tables are let go only when
  // the answer is caFree; a close that is refused must leave the form with its data.
  OnClose = [this](QObject* Sender, TCloseAction& Accion) {
    ConfirmarCierreVentana(Sender, Accion);
    if (Accion == caFree) FormClose();
  };
  Loaded();
}

// Fills the memory table once, when the form is built. It holds just what the registry knows of
// each company; the rest of the columns arrive when that company is read.
void TF91::CargarEmpresas() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a || !FicheroTabla) return;
  if (!FicheroTabla->Active()) FicheroTabla->Open();
  // In the remote version there is a single company, the one in use, and its row is made from what
  // the application already holds, without file 921.
  if (a->VersionRemota) {
    FicheroTabla->Append();
    FicheroTabla->FieldByName(QStringLiteral("COD"))->setValue(a->BDatos);
    FicheroTabla->FieldByName(QStringLiteral("CIFEMP"))->setValue(a->Cif);
    FicheroTabla->FieldByName(QStringLiteral("NOMEMP"))->setValue(a->Empresa);
    FicheroTabla->FieldByName(QStringLiteral("DIREMP"))->setValue(a->Direccion);
    FicheroTabla->FieldByName(QStringLiteral("POBEMP"))->setValue(a->Poblacion);
    FicheroTabla->FieldByName(QStringLiteral("PROEMP"))->setValue(a->Provincia);
    FicheroTabla->FieldByName(QStringLiteral("TELEMP"))->setValue(a->Telefono);
    FicheroTabla->Post();
    return;
  }
  RecorrerEmpresas921(*a, QStringLiteral("DAT"), QStringLiteral("DAT,EMP,CIF,DIR,POB,PRO,CON,BAJ,USU"),
                      [this](const std::function<QString(const char*)>& v) {
                        // A registry row whose code is not a valid company code gets no row, so it
                        // can be neither chosen nor changed from this screen.
                        if (!CodigoEmpresaValido(v("DAT"))) return;
                        FicheroTabla->Append();
                        const auto poner = [this](const QString& c, const QVariant& x) {
                          FicheroTabla->FieldByName(c)->setValue(x);
                        };
                        for (const TColumnaEmpresa921& c : kColumnasEmpresa921)
                          poner(QLatin1String(c.Tabla), v(c.Origen));
                        // File 921 keeps the password encoded in CON. The table has it decoded,
                        // because the Contrasena entry and the comparison with ContrasenaAnterior
                        // work on the plain text.
                        poner(QStringLiteral("CONTRA"), DecodificarClave(v("CON")));
                        // USU is a list of user numbers joined by underscores. "12_7" gives USU1 =
                        // 12, USU2 = 7 and zeros up to USU30, since value() past the end returns
                        // an empty text and toInt() makes it 0. An empty part keeps its place:
                        // "12__7" puts 7 in USU3. Numbers after the thirtieth are dropped.
                        const QStringList usuarios = v("USU").split(QLatin1Char('_'));
                        for (int i = 1; i <= 30; ++i) poner(QStringLiteral("USU%1").arg(i), usuarios.value(i - 1).toInt());
                        FicheroTabla->Post();
                      });
}

// Filtro is 1 for active companies, 2 for those marked with '*' in BAJ and 3 for both. The buttons
// are set here as well because PrimeraVez calls this without a click.
void TF91::VisualizarBD(int Filtro) {
  Activas->setChecked(Filtro == 1);
  NoActivas->setChecked(Filtro == 2);
  ActivasNoActivas->setChecked(Filtro == 3);
  if (Filtro == 1)
    Barra1->AnadirFiltroTabla("(BAJ='' OR BAJ IS NULL)"_sql);
  else if (Filtro == 2)
    Barra1->AnadirFiltroTabla("(BAJ='*' AND BAJ IS NOT NULL)"_sql);
  else
    Barra1->AnadirFiltroTabla(""_sql);
  // Going back to the start takes the screen off a company that the new filter may no longer show.
  // The focus goes to the code only if it is enabled, which in the remote version it is not after
  // PrimeraVez.
  Barra1->Inicializar(false, false);
  if (Codigo->isEnabled()) Codigo->Foco();
}

void TF91::OcultarPlan(bool Ocultar) {
  TipoPlan->setVisible(!Ocultar);
  Digitos->setVisible(!Ocultar);
}

// Opens the form on the company in use. The filter is chosen from that company's own BAJ, because
// with the filter of active companies one marked '*' would not be among the rows and could not be
// presented.
void TF91::PrimeraVez() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const bool baja = FicheroTabla && LocalizarCamposConsulta(FicheroTabla, QStringLiteral("COD"), a->BDatos) &&
                    FicheroTabla->FieldByName(QStringLiteral("BAJ"))->AsString() == QLatin1String("*");
  VisualizarBD(baja ? 2 : 1);
  if (a->VersionRemota) Codigo->setEnabled(false);
  // Located again because the filter has just been set and the table may stand on another row. A
  // code that is not found leaves the screen empty, waiting for one.
  if (!a->BDatos.isEmpty() && FicheroTabla && LocalizarCamposConsulta(FicheroTabla, QStringLiteral("COD"), a->BDatos)) {
    Codigo->setText(a->BDatos);
    // Acts as if the user had typed the code and left the entry, which starts the reading that
    // ends in Barra1DespuesdeLeer.
    Barra1->SalidaCampoClave(1, Barra1);
  }
  PaginaDocumentos->PrimeraActivacion();
}

// Lets go of the tables in order: first the listing, the report, the grid and the bar drop their
// pointers, then the tables are destroyed. Deleting a table earlier would leave one of them
// pointing to freed memory.
void TF91::FormClose() {
  Barra1->setListado1(nullptr);
  if (Informe1) Informe1->FicheroDataSet = nullptr;
  delete FicheroListado;
  FicheroListado = nullptr;
  Tabla->setDataSource(nullptr);
  Barra1->FicheroDataSet = nullptr;
  Barra1->QueryComun = nullptr;
  PaginaSocios->Cerrar();
  PaginaDocumentos->Cerrar();
  // The member is emptied before the table is closed, so whatever runs during the closing and
  // tests FicheroTabla finds null and not a table half gone.
  TClientDataSet* f = FicheroTabla;
  FicheroTabla = nullptr;
  // A number other than 0 means the table was registered with the application, which then closes
  // it by that number. Without a number, or without an application, the form deletes it itself.
  if (TAplicacion* a = ObtenerAplicacion(); a && NumeroFicheroTabla != 0) {
    CerrarFicherosSegunda(*a);
    a->CerrarFicheroClientDataSet(f, NumeroFicheroTabla);
  } else {
    delete f;
  }
  NumeroFicheroTabla = 0;
}

// Refills the listing's table each time from file 921, so the listing has the companies of the
// registry whatever filter the grid shows, and does not see changes typed but not saved.
// EmptyDataSet comes first so that a second listing does not repeat the rows.
void TF91::Barra1ComprobarListado() {
  if (!FicheroListado) return;
  FicheroListado->EmptyDataSet();
  if (TAplicacion* a = ObtenerAplicacion())
    RecorrerEmpresas921(*a, QStringLiteral("PRG,DAT"), QStringLiteral("DAT,EMP,CIF,DIR,POB,PRO,BAJ"),
                        [this](const std::function<QString(const char*)>& v) {
                          FicheroListado->Append();
                          for (const TColumnaEmpresa921& c : kColumnasEmpresa921)
                            FicheroListado->FieldByName(QLatin1String(c.Listado))->setValue(v(c.Origen));
                          FicheroListado->Post();
                        });
  Informe1->FicheroDataSet = FicheroListado;
}

// Builds the whole sheet in layers, the later one winning: the values of the table's row, then
// those of the entries, then the trimmed code. A name just typed replaces the one in the row,
// while a column without an entry keeps what was read. A new company has no row yet, so its sheet
// has the entries alone. It moves the table to the row of the code.
TFichaEmpresa TF91::FichaPantalla() const {
  TFichaEmpresa f;
  const QString codigo = Codigo->Text().trimmed();
  if (FicheroTabla && LocalizarCamposConsulta(FicheroTabla, QStringLiteral("COD"), codigo))
    for (const TFieldDef& d : FicheroTabla->FieldDefs()) f.insert(d.Name, FicheroTabla->FieldByName(d.Name)->Value());
  for (TControlDatos* c : ControlesDeDatos(*this, 1))
    if (!c->Field().isEmpty()) f.insert(c->Field(), c->Valor());
  f.insert(QStringLiteral("COD"), codigo);
  return f;
}

// Runs twice for an existing company. The first pass reads its database into the row; the second,
// started by SalidaCampoClave with NoLeer set, happens once the bar has shown that row and returns
// early. The QPointer tells, after each message, whether the form was destroyed while the message
// was open.
void TF91::Barra1DespuesdeLeer() {
  QPointer<TF91> yo(this);
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const QString codigo = Codigo->Text().trimmed();
  // The remote version stays on its one company. The code is put back and read again; that inner
  // call has the right code, passes this test and does the reading, so this one just returns.
  if (a->VersionRemota && codigo != a->BDatos) {
    MensajeAviso(Barra1->Insertar ? QStringLiteral("No se pueden crear nuevas contabilidades desde una contabilidad web")
                                  : QStringLiteral("No se pueden acceder a otras contabilidades desde una contabilidad web"));
    if (!yo) return;
    Codigo->setText(a->BDatos);
    Barra1->SalidaCampoClave(1, Barra1);
    return;
  }
  // The second pass must stop before the pages are emptied, or the partners loaded in the first
  // would be lost.
  if (NoLeer) return;
  PaginaSocios->Vaciar();
  PaginaDocumentos->Vaciar();
  TipoCuentas = 1;
  // A new company has no database to read: the flags of the company read before are cleared, the
  // logo is emptied with a blank path and the plan is hidden.
  if (Barra1->Insertar) {
    LecturaFallida = false;
    MarcaSoloDepSoc = false;
    Logo->Cargar(QString(), codigo);
    OcultarPlan(true);
    MostrarBotones();
    ContrasenaAnterior = Contrasena->Text();
    return;
  }
  LecturaFallida = false;
  MarcaSoloDepSoc = false;
  CerrarFicherosSegunda(*a);
  QString error;
  TFichaEmpresa ficha;
  try {
    // When the company has no database the sheet stays empty, and the screen shows only what the
    // registry gave.
    if (a->BuscarAplicacion(QStringLiteral("DUVURO"), a->DiscoDatos, codigo)) {
      if (!a->VersionRemota) {
        a->CerrarFichero(921);
        // A '*' in EST means that the company has still to be processed by opening it, so its
        // database is not read here. File 921 is closed before the search and again after it.
        const bool pendiente = LocalizarRegistro2Claves(921, 8, codigo) && LeerTextoCampo(921, "EST") == QLatin1String("*");
        a->CerrarFichero(921);
        if (pendiente) {
          MensajeAviso(QStringLiteral("La Empresa no está procesada"),
                       QStringLiteral("Deberá abrir el programa y seleccionar esa Empresa"));
          if (!yo) return;
          Barra1->Inicializar(false, false);
          Codigo->Foco();
          return;
        }
      }
      // Fills the sheet and also MarcaSoloDepSoc, which the plan, the buttons and the mark written
      // on saving depend on.
      LeerFichaEmpresa(ficha, MarcaSoloDepSoc);
      // Partners and activities: what cannot be read stays out.
      try {
        PaginaSocios->Cargar();
      } catch (const std::exception&) {
      }
    }
  } catch (const std::exception& e) {
    error = MensajeExcepcion(e);
  }
  CerrarFicherosSegunda(*a);
  if (!error.isEmpty()) {
    // What was not read must not be written back as empty.
    LecturaFallida = true;
    MensajeAviso(error);
    if (!yo) return;
  }
  // FORCUE missing or 0 gives 0 here and leaves TipoCuentas at the 1 set above.
  if (const int formato = ficha.value(QStringLiteral("FORCUE")).toInt(); formato != 0) TipoCuentas = formato;
  // The sheet goes into the memory row, not straight to the entries: the bar then shows it like
  // any other row. Values without a column are skipped, and null ones are stored as an invalid
  // QVariant, which empties the field.
  if (!ficha.isEmpty() && LocalizarCamposConsulta(FicheroTabla, QStringLiteral("COD"), codigo)) {
    FicheroTabla->Edit();
    for (auto i = ficha.cbegin(); i != ficha.cend(); ++i)
      if (TField* f = FicheroTabla->FindField(i.key())) f->setValue(i.value().isNull() ? QVariant() : i.value());
    FicheroTabla->Post();
  }
  const bool completa = DatosPrincipal().TipoInstalacion == 0 && !MarcaSoloDepSoc;
  OcultarPlan(!completa);
  // NoLeer holds only around this call. Left out, the bar's reading would call this handler, which
  // would read the database and call the bar again without end.
  NoLeer = true;
  Barra1->SalidaCampoClave(1, Barra1);
  NoLeer = false;
  if (!yo) return;
  // Taken after the second pass, because only then does the entry have the password of this
  // company. ContrasenaSalidaconCambio asks for this one.
  ContrasenaAnterior = Contrasena->Text();
  PaginaDocumentos->CargarDocumentos(codigo);
  Logo->Cargar(a->RutaDatos, codigo);
  MostrarBotones();
}

// Depends on MarcaSoloDepSoc, so it is called after each reading has set it. With Gorvanti and
// GorvantiVenta both on, the deposit button can still appear, but the corporate tax and security
// buttons cannot; with Gorvanti alone, none of the three does.
void TF91::MostrarBotones() {
  const TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const bool linea = a->Gorvanti && !a->GorvantiVenta;
  BotonCuentasSI->setVisible(!linea && (a->Aplicacion == QLatin1String("VEROVA") || MarcaSoloDepSoc ||
                                        ParametrosActual().Deposito));
  BotonSociedadesSI->setVisible(!a->Gorvanti && (a->Aplicacion == QLatin1String("DEVADA") || MarcaSoloDepSoc ||
                                                 ParametrosActual().Sociedades));
  // The users are those of the common database, kept on this machine.
  BotonUsuariosSI->setVisible(!a->VersionRemota && !a->Gorvanti && a->HayVZKComun);
}

void TF91::BotonCuentasSIClick() {
  auto* d = new TF91B(this);
  // The dialog deletes itself when closed, so no pointer to it is kept; this form is its parent
  // and would delete it if it were closed first.
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->Vienede91 = true;
  d->Ejecutar();
}

void TF91::BotonUsuariosSIClick() {
  auto* d = new TF91Seguridad(this);
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->Ejecutar();
}

void TF91::BotonOtrosDatosSIClick() {
  auto* d = new TF91D(this);
  d->setAttribute(Qt::WA_DeleteOnClose);
  // The partner's other data go into its row of the partners list.
  d->GrabarSocios = [this] {
    // PaginaSocios is looked at when the dialog calls back, not when the dialog is opened.
    if (PaginaSocios) PaginaSocios->GrabarSocios();
  };
  d->Ejecutar();
}

void TF91::BotonSociedadesSIClick() {
  if (TAplicacion* a = ObtenerAplicacion()) a->EntrarenOpcion(130);
}

// Copies the sheet into the companies file shared by the programs, where the tax number is the
// key: without one nothing is written. The record is read first and then overwritten field by
// field, so what the sheet does not have stays as it was. RecogerEmpresaComun does the opposite,
// and a field added here normally belongs there too.
void TF91::GrabarEmpresaComun(const TFichaEmpresa& f) {
  const TAplicacion* a = ObtenerAplicacion();
  if (!a || !a->HayVZKComun) return;
  const auto t = [&f](const char* c) { return f.value(QLatin1String(c)).toString().trimmed(); };
  const auto n = [&f](const char* c) { return f.value(QLatin1String(c)).toInt(); };
  if (t("CIFEMP").isEmpty()) return;
  LeerEmpresaGeneral(t("CIFEMP"));
  TEmpresaGeneral e = EmpresaGeneral();
  e.NIF = t("CIFEMP");
  e.Nombre = t("NOMEMP");
  const int tipo = n("TIPEMP");
  // Types 4 and 5 change places between the screen and the common file: 4 is written as 5, 5 as 4,
  // and 1 to 3 as they are. With 0 or 6 the type already in the record is kept.
  if (tipo >= 1 && tipo <= 5) e.TipoEmpresa = tipo == 4 ? 5 : tipo == 5 ? 4 : tipo;
  e.TipoVia = t("VIAEMP");
  e.DomicilioVia = t("DOMEMP");
  e.NumeroVia = t("NUMEMP");
  e.EscaleraVia = t("ESCEMP");
  e.PisoVia = t("PISEMP");
  e.PuertaVia = t("PUEEMP");
  e.Telefono = t("TELEMP");
  e.CodigoPostal = n("POSEMP");
  e.Poblacion = t("POBEMP");
  e.Provincia = t("PROEMP");
  e.Fax = t("FAX");
  e.CodAdministracion = n("CODADM");
  e.FechaConstitucion = n("FECCON");
  e.EMail = t("EMAIL");
  e.PaginaWeb = t("WEB");
  e.NombreContacto = t("PERCON");
  e.TelefonoContacto = t("TELPER");
  e.MailContacto = t("MAIPER");
  e.LetrasEtiqueta = t("LET");
  e.CCC = t("CCC");
  e.BDCON = t("COD");
  // Made from the parts just copied into e, so it must come after them.
  e.Direccion = DireccionEmpresaComun(e.TipoVia, e.DomicilioVia, e.NumeroVia, e.EscaleraVia, e.PisoVia, e.PuertaVia);
  GrabarEmpresaGeneral(e);
}

// Does the real saving, before the bar writes its row: the common companies file, the documents
// and the company's database. Whatever goes wrong there sets NoGrabar, and the row is left
// unwritten with the changes still on the screen.
void TF91::Barra1AntesdeGrabar(bool& NoGrabar) {
  QPointer<TF91> yo(this);
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  // Reset on each save, so that the choices made for a company created earlier do not reach this
  // one through SoloDepSoc.
  Creacion = TEleccionCreacion();
  const QString codigo = Codigo->Text().trimmed();
  if (LecturaFallida && !Barra1->Insertar) {
    MensajeAviso(QStringLiteral("No se ha podido leer la base de datos de la empresa"),
                 QStringLiteral("No se graban sus datos"));
    NoGrabar = true;
    return;
  }
  // The creation dialog is for a code with no database. If one already exists under that code,
  // nothing is asked and the company is saved over it.
  if (Barra1->Insertar && !a->BuscarAplicacion(QStringLiteral("DUVURO"), a->DiscoDatos, codigo)) {
    TF91Crear dialogo(this);
    Creacion = dialogo.Ejecutar();
    if (!yo) return;
    if (Creacion.SinGrabar) {
      NoGrabar = true;
      return;
    }
  }
  const TFichaEmpresa ficha = FichaPantalla();
  const auto t = [&ficha](const char* c) { return ficha.value(QLatin1String(c)).toString().trimmed(); };
  TDatosRegistroEmpresa r;
  r.Codigo = codigo;
  r.Nombre = t("NOMEMP");
  r.Calle = CalleRegistro(t("VIAEMP"), t("DOMEMP"), t("NUMEMP"));
  r.Postal = ficha.value(QStringLiteral("POSEMP")).toInt();
  r.Poblacion = t("POBEMP");
  r.Provincia = t("PROEMP");
  r.Cif = t("CIFEMP");
  r.Contrasena = t("CONTRA");
  QList<int> usuarios;
  for (int i = 1; i <= 30; ++i) usuarios << ficha.value(QStringLiteral("USU%1").arg(i)).toInt();
  r.Usuarios = UsuariosRegistro(usuarios, a->NumeroUsuario);
  r.Baja = t("BAJ");
  CerrarFicherosSegunda(*a);
  // Whether the company is new depends on its database, not on Insertar: a code typed as new whose
  // database exists is not new, and a registry row with no database is.
  r.Nueva = !a->BuscarAplicacion(QStringLiteral("DUVURO"), a->DiscoDatos, codigo);
  // The mark read is kept; a company made for deposit of accounts and
  // corporate tax, or any in such an installation, gets it.
  const bool marca = Creacion.SoloDepSoc || DatosPrincipal().TipoInstalacion != 0 || (!r.Nueva && MarcaSoloDepSoc);
  bool creada = false;
  bool bien = false;
  // Asked before anything is written, while the sheet can still differ from what is in use, and
  // acted on only after the save has gone well.
  const bool cambiarMenu = EnlaceSociedadesNuevo(ficha);
  try {
    GrabarEmpresaComun(ficha);
    PaginaDocumentos->GrabarDocumentos(codigo);
    // The partners are written through the callback, so CrearBaseDatosEmpresa chooses the moment,
    // when the database they go to is ready. It also sets creada, used at the end.
    bien = CrearBaseDatosEmpresa(*a, r, ficha, Creacion, marca, creada, [this] { PaginaSocios->Grabar(); });
  } catch (const std::exception& e) {
    MensajeAviso(MensajeExcepcion(e));
    bien = false;
  }
  if (!yo) return;
  if (!bien) {
    NoGrabar = true;
    return;
  }
  Barra1->setHayModificacion(false);
  // The new link changes which options there are, so both menus are built again from zero nodes
  // and then each option's state is worked out, which needs the menus in place.
  if (cambiarMenu) {
    a->NumeroNudos = 0;
    a->ConstruirMenuAcceso(QString(), QString());
    a->ConstruirMenuUtilidades();
    AplicarEstadoOpciones(*a, CalcularEstadoOpciones(CondicionesActuales(*a, DatosPrincipal())));
  }
  // The company is already saved at this point, so a logo that cannot be copied gives a message
  // and does not stop the bar.
  if (!Logo->Grabar(a->RutaDatos, codigo)) MensajeAviso(QStringLiteral("No se ha podido copiar el logotipo"));
  if (!yo) return;
  PaginaSocios->Vaciar();
  // The bar writes the row from its entries and DIREMP has none, so without this the grid would go
  // on showing the old address. A new company may have no row yet, and then there is nothing to
  // update.
  if (FicheroTabla && LocalizarCamposConsulta(FicheroTabla, QStringLiteral("COD"), codigo)) {
    FicheroTabla->Edit();
    FicheroTabla->FieldByName(QStringLiteral("DIREMP"))->setValue(r.Calle);
    FicheroTabla->Post();
  }
  if (creada) TerminarTrasCreacion(*a);
}

// First of the three steps of a deletion. It refuses the company in use and one open at another
// workstation, both before anything is removed.
void TF91::Barra1AntesdeBorrar(bool& NoBorrar) {
  TAplicacion* a = ObtenerAplicacion();
  const QString codigo = Codigo->Text().trimmed();
  if (!a) return;
  if (codigo == a->BDatos) {
    MensajeAviso(QStringLiteral("No se puede eliminar la contabilidad activa"));
    NoBorrar = true;
    return;
  }
  if (EmpresaEnUsoOtroPuesto(*a, codigo)) {
    MensajeAviso(QStringLiteral("Existe otro puesto de trabajo dentro de la aplicación"),
                 QStringLiteral("No se puede eliminar la contabilidad"));
    NoBorrar = true;
    return;
  }
  // The code is kept because the next two steps run when the entry may no longer have it. An empty
  // BDAnterior makes both do nothing.
  BDAnterior = codigo;
}

void TF91::Barra1Borrar() {
  // The documents of the company go with it when company documents are in use.
  const TParametrosActual& p = ParametrosActual();
  // An error while deleting the documents is told but does not stop the deletion; the database is
  // still removed in the next step.
  if (BDAnterior.isEmpty() || !p.Digitalizacion || !p.EmpresasDig) return;
  try {
    BorrarDocumentosEmpresa(BDAnterior);
  } catch (const std::exception& e) {
    MensajeAviso(MensajeExcepcion(e));
  }
}

void TF91::Barra1DespuesdeBorrar() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a || BDAnterior.isEmpty()) return;
  try {
    BorrarBaseDatosEmpresa(*a, BDAnterior);
  } catch (const std::exception& e) {
    MensajeAviso(MensajeExcepcion(e));
  }
  // Cleared after a failure as well, so that this code cannot be taken for that of a later
  // deletion.
  BDAnterior.clear();
}

// "1ABC" is refused and "A1" accepted: only the first character is looked at. After the message
// the bar goes back to the start, so no company is read or created with that code.
void TF91::CodigoSalidaconCambio() {
  const QString codigo = Codigo->Text().trimmed();
  if (codigo.isEmpty() || !codigo.at(0).isDigit()) return;
  QPointer<TF91> yo(this);
  MensajeAviso(QStringLiteral("El código de la empresa debe comenzar con una letra"));
  if (!yo) return;
  Barra1->Inicializar(false, false);
  Codigo->Foco();
}

void TF91::NIFSalidaconCambio() {
  // Only a new company, with the family's common companies file present,
  // more than one program of the family and not in the professional line.
  const TAplicacion* a = ObtenerAplicacion();
  if (!a || !Barra1->Insertar || !a->HayVZKComun || a->NumeroProgramas <= 1 || a->Gorvanti) return;
  const QString nif = NIF->Text().trimmed();
  // The search leaves the record it finds in EmpresaGeneral(), the one handed to
  // RecogerEmpresaComun below once the user agrees.
  if (nif.isEmpty() || !BuscarEmpresaGeneral(nif)) return;
  QPointer<TF91> yo(this);
  const bool recoger = Confirmar(QStringLiteral("La empresa existe en el fichero general de Empresas"),
                                 QStringLiteral("Confirme si desea recoger todos los datos"), true);
  if (!yo || !recoger) return;
  RecogerEmpresaComun(EmpresaGeneral());
}

// Matches the common record to the entries by field name, so a value whose field has no entry on
// bar 1 is passed over. Empty values are copied too and replace what was typed. The tax number and
// the code are not among them: the first was used for the search and the second belongs to the
// company being created.
void TF91::RecogerEmpresaComun(const TEmpresaGeneral& e) {
  QHash<QString, QVariant> valores{
      {QStringLiteral("NOMEMP"), e.Nombre},           {QStringLiteral("VIAEMP"), e.TipoVia},
      {QStringLiteral("DOMEMP"), e.DomicilioVia},     {QStringLiteral("NUMEMP"), e.NumeroVia},
      {QStringLiteral("ESCEMP"), e.EscaleraVia},      {QStringLiteral("PISEMP"), e.PisoVia},
      {QStringLiteral("PUEEMP"), e.PuertaVia},        {QStringLiteral("TELEMP"), e.Telefono},
      {QStringLiteral("POSEMP"), e.CodigoPostal},     {QStringLiteral("POBEMP"), e.Poblacion},
      {QStringLiteral("PROEMP"), e.Provincia},        {QStringLiteral("FAX"), e.Fax},
      {QStringLiteral("CODADM"), e.CodAdministracion}, {QStringLiteral("FECCON"), e.FechaConstitucion},
      {QStringLiteral("EMAIL"), e.EMail},             {QStringLiteral("WEB"), e.PaginaWeb},
      {QStringLiteral("PERCON"), e.NombreContacto},   {QStringLiteral("TELPER"), e.TelefonoContacto},
      {QStringLiteral("MAIPER"), e.MailContacto},     {QStringLiteral("LET"), e.LetrasEtiqueta},
      {QStringLiteral("CCC"), e.CCC}};
  // The common file's types 4 and 5 are the screen's 5 and 4; others that
  // the screen does not have leave the field as it is.
  if (e.TipoEmpresa >= 1 && e.TipoEmpresa <= 5)
    valores.insert(QStringLiteral("TIPEMP"), e.TipoEmpresa == 4 ? 5 : e.TipoEmpresa == 5 ? 4 : e.TipoEmpresa);
  for (TControlDatos* c : ControlesDeDatos(*this, 1)) {
    // The keys are in capitals, so the entry's field name is raised to match. Entries not found in
    // the list keep their value.
    const auto v = valores.constFind(c->Field().toUpper());
    if (v != valores.cend()) c->setValor(*v);
  }
  if (PaginaSocios) PaginaSocios->RecogerEmpresaComun(e);
}

// Changing a password needs the earlier one: if it is not given, or there is no main window to ask
// for it, the old text comes back. A company that had none can be given one freely.
// ContrasenaAnterior is not touched here, so a second change before the next reading asks for the
// same password.
void TF91::ContrasenaSalidaconCambio() {
  if (ContrasenaAnterior.isEmpty()) return;
  TAplicacion* a = ObtenerAplicacion();
  const bool bien = a && a->VentanaPrincipal && a->VentanaPrincipal->PedirContrasena(ContrasenaAnterior, 2);
  if (!bien) Contrasena->setText(ContrasenaAnterior);
}
