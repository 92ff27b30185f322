/*
 * Runs the page of partners and activities of the company screen, keeping both lists in memory
 * tables until the screen is saved. Leaving a field writes the current line into its table through
 * GrabarSocios or GrabarActividad, and NuevaLineaSocios and NuevaLineaActividades start the next
 * line with a fresh number. Cargar fills the tables and Grabar hands them to
 * GrabarSociosActividades, unless SinLeer tells that the reading failed. CrearCuadernoF91 builds
 * the notebook around it: it moves the controls the screen already has to the first tab and
 * creates this page on the second.
 */
#include "admin/P91Socios.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "accounting/SociosEmpresa.h"
#include "admin/P91.h"
#include "admin/P91D.h"
#include "admin/P91Documentos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/EmpresaGeneral.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Alinear.h"
#include "controls/CampoTitulado.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/NIFPostal.h"

namespace {

// A list bar without save or listing: its delete (icon 2) and new line
// (icon 3).
QStringList BotonesLista(const QString& Borrar, const QString& Nuevo) {
  // The empty first entry keeps place 1 free, so delete and new line arrive in Barra3Funcion and
  // Barra4Funcion as functions 2 and 3.
  return BotonesFunciones({QString(), QStringLiteral("Borrado*") + Borrar, QStringLiteral("Nuevo*") + Nuevo});
}

// The bar in a strip of its own at the given place of the page.
TBarra* BarraLista(TF91& f, QWidget* Pagina, const char* Nombre, int Izquierda, int Arriba) {
  auto* tira = new QWidget(Pagina);
  tira->setGeometry(Izquierda, Arriba, 140, 40);
  return new TBarra(&f, tira, {.Name = QLatin1String(Nombre)});
}

// A ticked check entry holds "*" as its text, the same mark that RecogerEmpresaComun writes into
// REP.
bool Marcado(const TEntrada* e) { return e->Text().trimmed() == QLatin1String("*"); }

// The last number of the list plus one (1 when empty).
int SiguienteNumero(TClientDataSet* d, const char* Campo) {
  // The highest number counts, not that of the last row, so the order of the rows does not matter:
  // 1, 4, 2 gives 5. A gap left by a deleted line is not filled. The walk leaves the table at its
  // end, so a caller that needs a certain row must locate it again.
  qlonglong ultimo = 0;
  if (d && d->Active())
    for (d->First(); !d->Eof(); d->Next()) ultimo = std::max(ultimo, d->FieldByName(QLatin1String(Campo))->AsInteger());
  return static_cast<int>(ultimo + 1);
}

}  // namespace

// The order matters here: the controls and grids come first, then the bars that take pointers to
// them, then the tables, then the handlers, and Vaciar last, as it uses all of these. The object
// is a child of the form and goes with it, while the controls are placed on the page widget.
TPaginaSociosF91::TPaginaSociosF91(TF91& Formulario, QWidget* p) : QObject(&Formulario), F(Formulario) {
  TF91* f = &F;
  // Titles pass through fromUtf8 because some hold accents, as "Teléfonos" does; names and fields
  // are plain ASCII. The bar defaults to 3, so an activity field must pass 4 or it would be stored
  // with the partners.
  const auto texto = [f, p](const char* nombre, int izquierda, int arriba, const char* campo, int longitud,
                            const char* titulo, int espacio, int ancho, bool mayusculas = true, int barra = 3) {
    return new TEntrada(f, p,
                        {.Name = QLatin1String(nombre), .Left = izquierda, .Top = arriba, .Barra = barra,
                         .Field = QLatin1String(campo), .LongitudEdit = longitud, .Mayusculas = mayusculas,
                         .Titulo = QString::fromUtf8(titulo), .TituloEsp = espacio, .EdicionWidth = ancho});
  };
  const auto marca = [f, p](const char* nombre, int izquierda, int arriba, const char* campo, const char* titulo,
                            bool visible = true) {
    return new TEntrada(f, p,
                        {.Name = QLatin1String(nombre), .Left = izquierda, .Top = arriba, .Barra = 3,
                         .TipoEntrada = TeCheck, .Field = QLatin1String(campo),
                         .Titulo = QString::fromUtf8(titulo), .TituloEsp = 85, .StopenCheck = visible,
                         .Visible = visible});
  };
  // A hidden entry still has its bar and its field name, so GrabarSocios stores it like a visible
  // one. It carries a column of the line that has no place on the page.
  const auto oculto = [f, p](const char* nombre, const char* campo, TEntradaTipo tipo, int longitud,
                             const char* titulo) {
    return new TEntrada(f, p,
                        {.Name = QLatin1String(nombre), .Barra = 3, .Field = QLatin1String(campo), .Tipo = tipo,
                         .LongitudEdit = longitud, .Titulo = QString::fromUtf8(titulo), .Visible = false});
  };

  // ---- Partners and officers ----
  // The partners' bar stands above the right end of their grid, which
  // runs across the page so that each officer's column shows its title.
  Barra3 = BarraLista(F, p, "Barra3", 600, 164);
  // The key of the partner's line. It is hidden and gets its value from NuevaLineaSocios, so the
  // loops that store fields or hook their exit leave it out.
  NumeroSocio = new TEntrada(f, p,
                             {.Name = QStringLiteral("NumeroSocio"), .Barra = 3, .Field = QStringLiteral("NUM"),
                              .Tipo = Entero, .LongitudEdit = 3, .Obligatorio = true, .Titulo = QStringLiteral("Nº"),
                              .Visible = false});
  NifSocio = new TEntrada(f, p,
                          {.Name = QStringLiteral("NifSocio"), .Left = 10, .Top = 8, .Barra = 3,
                           .Field = QStringLiteral("NIF"), .Tipo = ::NIF, .LongitudEdit = 14, .Mayusculas = true,
                           .Titulo = QStringLiteral("N.I.F."), .TituloEsp = 70, .EdicionWidth = 110});
  Nombre = texto("Nombre", 220, 8, "NOMCOM", 40, "Nombre", 55, 300);
  Administrador = marca("Administrador", 10, 34, "ADM", "Administrador");
  Representante = marca("Representante", 125, 34, "REP", "Representante");
  Socio = marca("Socio", 240, 34, "SOCIO", "Socio");
  Secretario = marca("Secretario", 355, 34, "SEC", "Secretario");
  Presidente = marca("Presidente", 470, 34, "PRE", "Presidente");
  Presentante = marca("Presentante", 585, 34, "PRESEN", "Presentante");
  // File 920 is searched by two keys, a fixed TIP of 1 here and the typed code. ProvinciaPais
  // searches the same file with TIP 5, so the same code can stand for different things in the two
  // fields.
  TipoViaSocio = new TEntradaConsulta(
      f, p,
      {.Name = QStringLiteral("TipoViaSocio"), .Left = 10, .Top = 60, .Barra = 3, .Field = QStringLiteral("TIPVIA"),
       .FicheroSalida = 920, .CampoEntrada1 = QStringLiteral("TIP"), .CampoEntrada2 = QStringLiteral("COD"),
       .EntradaSegundaValor = QStringLiteral("1"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(40/Código),NOM(200/Descripción)"), .NoExiste = true, .Mayusculas = true,
       .LongitudEdit = 2, .Titulo = QStringLiteral("Tipo de Vía"), .TituloEsp = 70, .WidthEntrada = 30,
       .WidthSalida = 0, .NoVisualizarBoton = false});
  DomicilioSocio = texto("DomicilioSocio", 150, 60, "NOMVIA", 30, "Domicilio", 55, 220);
  DirNumeroSocio = texto("DirNumeroSocio", 440, 60, "NUMVIA", 4, "Nº", 25, 40);
  DirEscaleraSocio = texto("DirEscaleraSocio", 515, 60, "ESCVIA", 2, "Esc.", 30, 28);
  DirPisoSocio = texto("DirPisoSocio", 580, 60, "PISVIA", 2, "Piso", 30, 28);
  DirPuertaSocio = texto("DirPuertaSocio", 645, 60, "PUEVIA", 2, "Pta.", 30, 28);
  PostalSocio = new TEntrada(f, p,
                             {.Name = QStringLiteral("PostalSocio"), .Left = 10, .Top = 86, .Barra = 3, .Ceros = true,
                              .Field = QStringLiteral("POS"), .Tipo = Entero, .LongitudEdit = 5,
                              .Titulo = QStringLiteral("C.Postal"), .TituloEsp = 70, .EdicionWidth = 55});
  PoblacionSocio = texto("PoblacionSocio", 150, 86, "POB", 30, "Población", 55, 220);
  ProvinciaPais = new TEntradaConsulta(
      f, p,
      {.Name = QStringLiteral("ProvinciaPais"), .Left = 440, .Top = 86, .Barra = 3, .Field = QStringLiteral("PROPAI"),
       .FicheroSalida = 920, .CampoEntrada1 = QStringLiteral("TIP"), .CampoEntrada2 = QStringLiteral("COD"),
       .EntradaSegundaValor = QStringLiteral("5"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(40/Código),NOM(200/Descripción)"), .NoExiste = true, .Mayusculas = true,
       .LongitudEdit = 2, .Titulo = QStringLiteral("Provincia / País"), .TituloEsp = 95, .WidthEntrada = 30,
       .WidthSalida = 150});
  // Holds the province as text. ProvinciaPaisSalidaconCambio fills it from the code, and
  // CamposNIFSocio hands it to the postal helpers as the province.
  ProvinciaSocio = oculto("ProvinciaSocio", "PRO", Texto, 30, "Provincia");
  TelefonoSocio = texto("TelefonoSocio", 10, 112, "TEL", 30, "Teléfonos", 70, 150, false);
  FaxSocio = texto("FaxSocio", 245, 112, "FAX", 14, "Fax", 30, 110, false);
  EMailSocio = texto("EMailSocio", 400, 112, "EMAIL", 50, "Correo Electrónico", 110, 210, false);
  Participacion = new TEntrada(f, p,
                               {.Name = QStringLiteral("Participacion"), .Left = 10, .Top = 138, .Barra = 3,
                                .Field = QStringLiteral("SOCPOR"), .Tipo = Numero, .LongitudEdit = 6,
                                .Titulo = QStringLiteral("% Part."), .TituloEsp = 70, .EdicionWidth = 60});
  Dividendo123 = new TEntradaConsulta(
      f, p,
      {.Name = QStringLiteral("Dividendo123"), .Left = 150, .Top = 138, .Barra = 3, .Field = QStringLiteral("DIVPAG"),
       .FicheroSalida = 415, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(92),NOM,NOMCOM,NIF"), .EntradaEspecial = ecSubcuenta,
       .Caracteres = QStringLiteral("0123456789."), .LongitudEdit = 12,
       .Titulo = QStringLiteral("Cuenta dividendo a pagar"), .TituloEsp = 140, .WidthEntrada = 100,
       .WidthSalida = 180});
  LetrasEtiqueta = texto("LetrasEtiqueta", 610, 138, "LET", 4, "Etiqueta", 55, 40);
  SocioNominal = new TEntrada(f, p,
                              {.Name = QStringLiteral("SocioNominal"), .Left = 10, .Top = 164, .Barra = 3,
                               .Field = QStringLiteral("SOCNOM"), .Tipo = Importe, .LongitudEdit = 10,
                               .Titulo = QStringLiteral("Valor nominal"), .TituloEsp = 80, .EdicionWidth = 90});
  SocioAdquisicion = new TEntrada(f, p,
                                  {.Name = QStringLiteral("SocioAdquisicion"), .Left = 190, .Top = 164, .Barra = 3,
                                   .Field = QStringLiteral("SOCADQ"), .Tipo = Fecha,
                                   .Titulo = QStringLiteral("Fecha adquisición"), .TituloEsp = 105,
                                   .EdicionWidth = 80});
  SocioVenta = new TEntrada(f, p,
                            {.Name = QStringLiteral("SocioVenta"), .Left = 400, .Top = 164, .Barra = 3,
                             .Field = QStringLiteral("SOCVEN"), .Tipo = Fecha, .Titulo = QStringLiteral("Fecha venta"),
                             .TituloEsp = 75, .EdicionWidth = 80});
  CCCSocio = texto("CCCSocio", 10, 190, "CCC", 34, "IBAN / CCC", 70, 250);
  BotonOtrosDatosSI = new QPushButton(QStringLiteral("Otros datos"), p);
  BotonOtrosDatosSI->setObjectName(QStringLiteral("BotonOtrosDatosSI"));
  BotonOtrosDatosSI->setGeometry(400, 188, 100, 24);
  // The last stop of the partner's line, beside the bank account: Tab from
  // it ends the line.
  BotonOtrosDatosSI->setAutoDefault(false);
  BotonOtrosDatosSI->setFocusPolicy(Qt::StrongFocus);
  // The filter lets eventFilter see Tab before Qt moves the focus, which is how a partner's line
  // is ended from this button.
  BotonOtrosDatosSI->installEventFilter(this);
  // Representative, income-tax and administrator data, and the other marks.
  FechaPoder = oculto("FechaPoder", "POD", Fecha, 10, "Fecha poder");
  Notaria = oculto("Notaria", "NOTAR", Texto, 30, "Notaría");
  VencimientoRepresentante = oculto("VencimientoRepresentante", "REPVEN", Fecha, 10, "Fecha vencimiento");
  Aplicar400 = marca("Aplicar400", 0, 0, "DED400", "Deducción 400 €", false);
  DeduccionVivienda = marca("DeduccionVivienda", 0, 0, "DEDVIV", "Deducción en vivienda", false);
  AplicarEmpleo = marca("AplicarEmpleo", 0, 0, "DEDEMP", "Deducción Mant. Empleo", false);
  ImporteEmpleo = oculto("ImporteEmpleo", "BASEMP", Importe, 10, "Retrib. año anterior");
  Importe400 = oculto("Importe400", "BAS400", Importe, 10, "Base Imp. prevista");
  AdministradorNoResidente = marca("AdministradorNoResidente", 0, 0, "ADMNOR", "No residente", false);
  PoderAdministrador = oculto("PoderAdministrador", "ADMPOD", Fecha, 10, "Fecha poder");
  CeseAdministrador = oculto("CeseAdministrador", "ADMCES", Fecha, 10, "Fecha cese");
  RepresentanteMenor = marca("RepresentanteMenor", 0, 0, "REPMEN", "Representante de menor de edad", false);
  PersonaJuridica = marca("PersonaJuridica", 0, 0, "PERJUR", "Persona jurídica", false);
  AgrupacionUTE = marca("AgrupacionUTE", 0, 0, "AGRUTE", "Agrupación Europea Residente", false);
  SocioUTE = marca("SocioUTE", 0, 0, "SOCUTE", "Socio U.T.E.", false);
  TablaCargos = new TTabla(f, p, {.Name = QStringLiteral("TablaCargos"), .Left = 10, .Top = 218, .Width = 725, .Lineas = 4});
  TablaCargos->setColumns({{QStringLiteral("NIF"), QStringLiteral("N.I.F."), 85, Qt::AlignLeft},
                           {QStringLiteral("NOMCOM"), QStringLiteral("Nombre"), 160, Qt::AlignLeft},
                           {QStringLiteral("SOCIO"), QStringLiteral("Socio"), 45, Qt::AlignCenter},
                           {QStringLiteral("REP"), QStringLiteral("Representante"), 95, Qt::AlignCenter},
                           {QStringLiteral("ADM"), QStringLiteral("Administrador"), 95, Qt::AlignCenter},
                           {QStringLiteral("SEC"), QStringLiteral("Secretario"), 75, Qt::AlignCenter},
                           {QStringLiteral("PRE"), QStringLiteral("Presidente"), 75, Qt::AlignCenter},
                           {QStringLiteral("PRESEN"), QStringLiteral("Presentante"), 85, Qt::AlignCenter}});

  // ---- Activities ----
  auto* grupo = new QGroupBox(QStringLiteral("Actividades"), p);
  // Only the title and the top of the frame are wanted: the box ends at 350 and the activity
  // fields start at 352. They are its siblings, not its children, and lower() keeps it behind
  // them.
  grupo->setGeometry(4, 330, 732, 20);
  grupo->lower();
  Barra4 = BarraLista(F, p, "Barra4", 600, 402);
  CodigoActividad = new TEntrada(f, p,
                                 {.Name = QStringLiteral("CodigoActividad"), .Left = 10, .Top = 352, .Barra = 4,
                                  .Field = QStringLiteral("COD"), .Tipo = Entero, .LongitudEdit = 3,
                                  .Titulo = QStringLiteral("Nº"), .TituloEsp = 25, .EdicionWidth = 35});
  TipoActividad = new TEntrada(f, p,
                               {.Name = QStringLiteral("TipoActividad"), .Left = 80, .Top = 352, .Barra = 4,
                                .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIP"), .Tipo = Entero,
                                .TabladeOpciones = 35, .Titulo = QStringLiteral("Tipo de Actividad"),
                                .TituloEsp = 100, .ComboWidth = 150});
  // The first key follows the current value of TipoActividad, so the same heading is looked up
  // within the chosen type. The two C.N.A.E. fields below search the same file with fixed types, 4
  // and 5.
  EpigrafeActividad = new TEntradaConsulta(
      f, p,
      {.Name = QStringLiteral("EpigrafeActividad"), .Left = 345, .Top = 352, .Barra = 4, .Field = QStringLiteral("EPI"),
       .FicheroSalida = 918, .CampoEntrada1 = QStringLiteral("TIPACT"), .CampoEntrada2 = QStringLiteral("EPI"),
       .EntradaSegundaCampo = TipoActividad, .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("EPI(60/Epígrafe),NOM(300/Descripción)"), .NoExiste = true,
       .Caracteres = QStringLiteral("0123456789."), .LongitudEdit = 6, .Titulo = QStringLiteral("Epígrafe"),
       .TituloEsp = 55, .WidthEntrada = 60, .WidthSalida = 0});
  CNAEActividad = new TEntradaConsulta(
      f, p,
      {.Name = QStringLiteral("CNAEActividad"), .Left = 10, .Top = 378, .Barra = 4, .Field = QStringLiteral("CNAE"),
       .FicheroSalida = 918, .CampoEntrada1 = QStringLiteral("TIPACT"), .CampoEntrada2 = QStringLiteral("EPI"),
       .EntradaSegundaValor = QStringLiteral("4"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("EPI(60/C.N.A.E.),NOM(300/Descripción)"), .NoExiste = true,
       .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 4, .Titulo = QStringLiteral("C.N.A.E."),
       .TituloEsp = 55, .WidthEntrada = 50, .WidthSalida = 0});
  CNAE93 = new TEntradaConsulta(
      f, p,
      {.Name = QStringLiteral("CNAE93"), .Left = 150, .Top = 378, .Barra = 4, .Field = QStringLiteral("CNAE93"),
       .FicheroSalida = 918, .CampoEntrada1 = QStringLiteral("TIPACT"), .CampoEntrada2 = QStringLiteral("EPI"),
       .EntradaSegundaValor = QStringLiteral("5"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("EPI(60/C.N.A.E. 93),NOM(300/Descripción)"), .NoExiste = true,
       .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 4, .Titulo = QStringLiteral("C.N.A.E. 93"),
       .TituloEsp = 66, .WidthEntrada = 50, .WidthSalida = 0});
  // The last argument puts the field on bar 4, where the exit loop finds it and, as the last of
  // its line, gives it TerminarLineaActividad.
  NombreActividad = texto("NombreActividad", 300, 378, "NOM", 60, "Actividad", 60, 370, true, 4);
  // The activity's name is the last field of its line.
  NombreActividad->setUltimoDetalle(true);
  // The type shows as its text in the grid.
  Tabla2 = new TTabla(f, p, {.Name = QStringLiteral("Tabla2"), .Left = 10, .Top = 404, .Width = 580, .Lineas = 3,
                             .Columnas = QStringLiteral("1,O35")});
  Tabla2->setColumns({{QStringLiteral("COD"), QStringLiteral("Nº"), 35, Qt::AlignRight},
                      {QStringLiteral("TIP"), QStringLiteral("Tipo de Actividad"), 110, Qt::AlignLeft},
                      {QStringLiteral("EPI"), QStringLiteral("Epígrafe"), 70, Qt::AlignLeft},
                      {QStringLiteral("CNAE"), QStringLiteral("C.N.A.E."), 70, Qt::AlignLeft},
                      {QStringLiteral("CNAE93"), QStringLiteral("C.N.A.E.93"), 70, Qt::AlignLeft}});

  // The number is the key of each bar, but the focus goes to the field after it, NifSocio here and
  // TipoActividad in Barra4, as the number is proposed by the code.
  Barra3->Aplicar({.Name = QStringLiteral("Barra3"),
                   .Botones = BotonesLista(QStringLiteral("Borrar Registro"), QStringLiteral("Nueva línea")),
                   .Grid = TablaCargos,
                   .CampoClavePrimera = NumeroSocio,
                   .CampoFoco = NifSocio,
                   .Construir = true});
  Barra4->Aplicar({.Name = QStringLiteral("Barra4"),
                   .Botones = BotonesLista(QStringLiteral("Borrar Actividad"), QStringLiteral("Insertar Nuevo Registro")),
                   .Grid = Tabla2,
                   .CampoClavePrimera = CodigoActividad,
                   .CampoFoco = TipoActividad,
                   .Construir = true});
  // Both tables live in memory and are opened before the bars receive them. What is typed reaches
  // the company's files only through Grabar.
  FicheroSocios = CrearTablaMemoria(QStringLiteral("Socio91"), DefinicionSocios());
  FicheroActividades = CrearTablaMemoria(QStringLiteral("Actividad91"), DefinicionActividades());
  FicheroSocios->Open();
  FicheroActividades->Open();
  if (TAplicacion* a = ObtenerAplicacion()) {
    Barra3->setAplicacion(a);
    Barra4->setAplicacion(a);
  }
  // The number that goes with each table here is passed again to CerrarConjuntoRegistrado in
  // Cerrar, so table and number must be kept as a pair.
  Barra3->AsignarTemporalaBarra(FicheroSocios, NumeroFicheroSocios);
  Barra4->AsignarTemporalaBarra(FicheroActividades, NumeroFicheroActividades);
  Barra3->OnFuncion = [this](QObject*, int n) { Barra3Funcion(n); };
  Barra4->OnFuncion = [this](QObject*, int n) { Barra4Funcion(n); };

  // Every partner field keeps its line on leaving it.
  for (TControlDatos* c : ControlesDeDatos(F, 3)) {
    // The key is not stored on leaving it: it is the number by which GrabarSocios finds the row.
    // The other fields come in two classes, hence the two casts; a control of neither class gets
    // no handler.
    if (c == NumeroSocio) continue;
    if (auto* e = dynamic_cast<TEntrada*>(c)) {
      e->OnExit = [this](QObject*) { GrabarSocios(); };
    } else if (auto* q = dynamic_cast<TEntradaConsulta*>(c)) {
      q->OnExit = [this](QObject*) { GrabarSocios(); };
    }
  }
  Nombre->OnSalidaconCambio = [this](QObject*) { NombreSalidaconCambio(); };
  PostalSocio->OnSalidaconCambio = [this](QObject*) { PostalSocioSalidaconCambio(); };
  PoblacionSocio->OnSalidaconCambio = [this](QObject*) { PoblacionSocioSalidaconCambio(); };
  ProvinciaPais->OnSalidaconCambio = [this](QObject*) { ProvinciaPaisSalidaconCambio(); };
  Importe400->OnSalidaconCambio = [this](QObject*) { Importe400SalidaconCambio(); };
  ImporteEmpleo->OnSalidaconCambio = [this](QObject*) { ImporteEmpleoSalidaconCambio(); };
  // A short account is expanded to the digits of the current chart before it is looked up. One
  // that cannot be converted stays as typed, since ErrorConversion is swallowed here; other
  // exceptions pass on.
  Dividendo123->OnAntesdeLeer = [this](QObject*) {
    const QString codigo = Dividendo123->Text().trimmed();
    if (codigo.isEmpty()) return;
    try {
      Dividendo123->setText(ExpandirCuenta(codigo, ParametrosActual().DigitosPlan));
    } catch (const ErrorConversion&) {
    }
  };

  // Every activity field keeps its line on leaving it; leaving the last
  // field of the line ends the line.
  for (TControlDatos* c : ControlesDeDatos(F, 4)) {
    if (c == CodigoActividad) continue;
    auto* campo = dynamic_cast<TCampoTitulado*>(c);
    if (!campo) continue;
    // UltimoDetalle decides between the two handlers: NombreActividad, marked above, stores the
    // line and opens the next one, while the other fields only store it.
    if (c->UltimoDetalle())
      campo->OnExit = [this](QObject*) { TerminarLineaActividad(); };
    else
      campo->OnExit = [this](QObject*) { GrabarActividad(); };
  }
  TipoActividad->OnSalidaconCambio = [this](QObject*) { TipoActividadSalidaconCambio(); };
  CNAEActividad->OnSalidaconCambio = [this](QObject*) { CNAEActividadSalidaconCambio(); };
  // Leaves both lists empty and a line number 1 ready in each, so the page can be used before the
  // first Cargar.
  Vaciar();
}

// Closing here means that the tables are let go with the page even when nobody called Cerrar
// before.
TPaginaSociosF91::~TPaginaSociosF91() { Cerrar(); }

void TPaginaSociosF91::Cerrar() {
  TAplicacion* a = ObtenerAplicacion();
  // The tuples hold the addresses of the table pointers and numbers, so the loop works on the
  // members themselves and treats both lists alike. A table pointer that is already null is
  // skipped.
  for (auto [d, n, b, t] : {std::tuple{&FicheroSocios, &NumeroFicheroSocios, Barra3, TablaCargos},
                            std::tuple{&FicheroActividades, &NumeroFicheroActividades, Barra4, Tabla2}}) {
    if (!*d) continue;
    // The grid and the bar let go of the table before it is closed; otherwise they would keep
    // pointing at a data set that is gone.
    if (t) t->setDataSource(nullptr);
    if (b) {
      b->FicheroDataSet = nullptr;
      b->QueryComun = nullptr;
    }
    CerrarConjuntoRegistrado(a, *d, *n);
  }
}

// A new line, numbered after the last of its list, the grid showing the
// list as it now stands (read, emptied or with a row deleted); the focus
// stays where it is.
void TPaginaSociosF91::NuevaLineaSocios() {
  // The number is set after Inicializar because it belongs to the new line, not to the one just
  // left. Callers that want to keep what is in the fields store it first, as Barra3Funcion does.
  Barra3->Inicializar(false, false);
  NumeroSocio->setValor(SiguienteNumero(FicheroSocios, "NUM"));
  Barra3->ActualizarGrid();
}

// The same steps for the activities, numbered by COD: a list holding 1 and 3 proposes 4. The
// number is only a proposal, as no row is added until GrabarActividad finds something to store.
void TPaginaSociosF91::NuevaLineaActividades() {
  Barra4->Inicializar(false, false);
  CodigoActividad->setValor(SiguienteNumero(FicheroActividades, "COD"));
  Barra4->ActualizarGrid();
}

// Emptied lists count as read, so SinLeer is cleared and a later Grabar writes them. The tables
// are emptied before the new lines are numbered, which makes both start again at 1.
void TPaginaSociosF91::Vaciar() {
  SinLeer = false;
  if (!FicheroSocios || !FicheroActividades) return;
  FicheroSocios->EmptyDataSet();
  FicheroActividades->EmptyDataSet();
  NuevaLineaSocios();
  NuevaLineaActividades();
}

namespace {
// Row Numero of the list (key Clave) with these values, added when missing.
void PonerFila(TClientDataSet* Lista, const char* Clave, int Numero, const QList<QPair<const char*, QVariant>>& Valores) {
  // Locate leaves the table on the row found, which Edit then changes; the key is written only for
  // an added row. Columns that are not in Valores keep what they had.
  if (Lista->Locate(QLatin1String(Clave), Numero))
    Lista->Edit();
  else {
    Lista->Append();
    Lista->FieldByName(QLatin1String(Clave))->setValue(Numero);
  }
  for (const auto& [c, v] : Valores) Lista->FieldByName(QLatin1String(c))->setValue(v);
  Lista->Post();
}
}  // namespace

void TPaginaSociosF91::RecogerEmpresaComun(const TEmpresaGeneral& e) {
  if (!FicheroSocios || !FicheroActividades) return;
  if (e.TipoActividad != 0 && !e.EpigrafeActividad.trimmed().isEmpty()) {
    PonerFila(FicheroActividades, "COD", 1,
              {{"TIP", e.TipoActividad}, {"EPI", e.EpigrafeActividad}, {"CNAE", e.CNAE}, {"NOM", e.NombreActividad},
               {"CNAE93", e.CNAE93}});
    if (TTabla* g = Barra4->Grid()) g->Refrescar();
    NuevaLineaActividades();
  }
  if (!e.NIFRepresentante.trimmed().isEmpty() || !e.NombreRepresentante.trimmed().isEmpty()) {
    PonerFila(FicheroSocios, "NUM", 1,
              {{"NIF", e.NIFRepresentante}, {"NOMCOM", e.NombreRepresentante}, {"REP", QStringLiteral("*")}});
    // The grid is refreshed with the new row before the next line is numbered, which then gets at
    // least number 2.
    if (TTabla* g = Barra3->Grid()) g->Refrescar();
    NuevaLineaSocios();
  }
}

void TPaginaSociosF91::Cargar() {
  if (!FicheroSocios || !FicheroActividades) return;
  // Lists that could not be read are not written back over the files.
  SinLeer = true;
  // If either reading throws, the line that clears SinLeer is not reached, and Grabar does nothing
  // until a later Cargar succeeds or Vaciar starts afresh. Without that, a list read halfway would
  // replace the stored one.
  CargarSocios(FicheroSocios);
  CargarActividades(FicheroActividades);
  SinLeer = false;
  // A new line, the partner number proposing the last one plus one.
  NuevaLineaSocios();
  NuevaLineaActividades();
}

// The lines still in the fields are stored first, because a save can come while a field is being
// edited and its exit handler has not run. After a failed Cargar the method returns without a
// message.
void TPaginaSociosF91::Grabar() {
  if (!FicheroSocios || !FicheroActividades || SinLeer) return;
  GrabarSocios();
  GrabarActividad();
  // The flag is dropped before the call, so it stays false if GrabarSociosActividades throws
  // instead of keeping the value of an earlier save.
  DatosPrincipal().Actividades = false;
  DatosPrincipal().Actividades = GrabarSociosActividades(FicheroSocios, FicheroActividades);
}

// Adds the current line to the list or updates it, with NUM as the key. It runs on leaving any
// partner field, so it must bear being called many times for the same line: the first call appends
// the row and the following ones edit it.
void TPaginaSociosF91::GrabarSocios() {
  if (!FicheroSocios) return;
  const int numero = NumeroSocio->Valor().toInt();
  // A line without N.I.F. is not written, whatever else it holds. That also goes for a line
  // already in the list, whose row then keeps its earlier values.
  if (numero == 0 || NifSocio->Text().trimmed().isEmpty()) return;
  // The search also places the table on the row, which Edit depends on.
  if (!LocalizarCamposConsulta(FicheroSocios, QStringLiteral("NUM"), QString::number(numero))) {
    FicheroSocios->Append();
    FicheroSocios->FieldByName(QStringLiteral("NUM"))->setValue(numero);
  } else {
    FicheroSocios->Edit();
  }
  // The columns are matched by field name, hidden entries included. A control added to bar 3 is
  // therefore stored without a change here, provided that the table has a column of that name; if
  // not, FindField returns null and the control is passed over.
  for (TControlDatos* c : ControlesDeDatos(F, 3)) {
    if (c == NumeroSocio || c->Field().isEmpty()) continue;
    if (TField* campo = FicheroSocios->FindField(c->Field())) campo->setValue(c->Valor());
  }
  // The row is posted before the grid is updated, so the grid shows the stored values.
  FicheroSocios->Post();
  Barra3->ActualizarGrid();
}

// Works like GrabarSocios with COD as the key, but any single filled field is enough to create the
// row. Number 0 means that there is no line to store.
void TPaginaSociosF91::GrabarActividad() {
  if (!FicheroActividades) return;
  const int numero = CodigoActividad->Valor().toInt();
  if (numero == 0) return;
  // The emptiness test below applies only to a line that is not yet in the list. A line already
  // there is updated even when all its fields were cleared, and leaves the list only through the
  // delete button.
  const bool existe = LocalizarCamposConsulta(FicheroActividades, QStringLiteral("COD"), QString::number(numero));
  // A new line left empty is not an activity.
  if (!existe && TipoActividad->Ve() == 0 && EpigrafeActividad->Text().trimmed().isEmpty() &&
      CNAEActividad->Text().trimmed().isEmpty() && CNAE93->Text().trimmed().isEmpty() &&
      NombreActividad->Text().trimmed().isEmpty())
    return;
  if (!existe) {
    FicheroActividades->Append();
    FicheroActividades->FieldByName(QStringLiteral("COD"))->setValue(numero);
  } else {
    FicheroActividades->Edit();
  }
  // The columns are named one by one here, unlike in GrabarSocios, so a new activity field needs
  // its own line. The texts are stored trimmed and the type as its number.
  FicheroActividades->FieldByName(QStringLiteral("TIP"))->setValue(TipoActividad->Ve());
  FicheroActividades->FieldByName(QStringLiteral("EPI"))->setValue(EpigrafeActividad->Text().trimmed());
  FicheroActividades->FieldByName(QStringLiteral("CNAE"))->setValue(CNAEActividad->Text().trimmed());
  FicheroActividades->FieldByName(QStringLiteral("NOM"))->setValue(NombreActividad->Text().trimmed());
  FicheroActividades->FieldByName(QStringLiteral("CNAE93"))->setValue(CNAE93->Text().trimmed());
  FicheroActividades->Post();
  Barra4->ActualizarGrid();
}

void TPaginaSociosF91::TerminarLineaActividad() {
  GrabarActividad();
  // A line left empty is no activity: the focus goes on where it went.
  if (!FicheroActividades ||
      !LocalizarCamposConsulta(FicheroActividades, QStringLiteral("COD"),
                               QString::number(CodigoActividad->Valor().toInt())))
    return;
  NuevaLineaActividades();
  // Not when the page has been turned away from.
  if (CodigoActividad->isVisible()) CodigoActividad->Foco();
}

// The result tells eventFilter whether the Tab has been used up. True means that the line is in
// the list and a new one was started, even when the page is no longer visible and the focus was
// left alone.
bool TPaginaSociosF91::TerminarLineaSocio() {
  GrabarSocios();
  // A line left empty is no partner: the focus goes on where Tab takes it.
  if (!FicheroSocios ||
      !LocalizarCamposConsulta(FicheroSocios, QStringLiteral("NUM"), QString::number(NumeroSocio->Valor().toInt())))
    return false;
  // Only now may the fields be renewed, since the line is known to be in the list.
  NuevaLineaSocios();
  // Not when the page has been turned away from.
  if (NifSocio->isVisible()) NifSocio->Foco();
  return true;
}

// Returning true swallows the key. Otherwise Qt would carry on with the Tab and take the focus
// away from NifSocio, where TerminarLineaSocio has just put it. Tab with Shift, Ctrl or Alt keeps
// its usual effect, so the user can still go backwards from the button.
bool TPaginaSociosF91::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == BotonOtrosDatosSI && Evento->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(Evento);
    if (tecla->key() == Qt::Key_Tab && !(tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
      return TerminarLineaSocio();
  }
  return QObject::eventFilter(Objeto, Evento);
}

// Both current lines are stored first, so the printed card shows what is on the page. The leading
// :: in the last call picks the free function; without it the name would mean this method, which
// takes one argument.
void TPaginaSociosF91::ImprimirFichaEmpresa(const TFichaEmpresa& Ficha) {
  GrabarSocios();
  GrabarActividad();
  ::ImprimirFichaEmpresa(Ficha, FicheroActividades, FicheroSocios);
}

// Passes the controls themselves, not their values, so the helpers can read the fields and also
// fill them in. The set is built anew on each call.
TCamposNIFPostal TPaginaSociosF91::CamposNIFSocio() const {
  return {.NIF = NifSocio, .NombreFiscal = Nombre, .Postal = PostalSocio, .Poblacion = PoblacionSocio,
          .Provincia = ProvinciaSocio};
}

// The check can show a message, during which the page may be destroyed; the line is stored only if
// the page is still there.
void TPaginaSociosF91::NombreSalidaconCambio() {
  QPointer<TPaginaSociosF91> yo(this);
  ComprobarNombrePersonaFisica(CamposNIFSocio(), QStringLiteral("El formato debe ser <Apellidos, Nombre>"));
  if (yo) GrabarSocios();
}

// The line is stored last, so the town and province derived from the postal code go into the row
// together with it. Without a N.I.F. they stay in the fields only, as GrabarSocios then writes
// nothing.
void TPaginaSociosF91::PostalSocioSalidaconCambio() {
  RellenarPoblacionPostal(CamposNIFSocio());
  ProvinciaPais->setText(ProvinciaPaisPostal(PostalSocio->Ve()));
  GrabarSocios();
}

// Works on the same controls as the postal code handler, but starts from a town that was typed by
// hand.
void TPaginaSociosF91::PoblacionSocioSalidaconCambio() {
  GrabarPoblacionPostal(CamposNIFSocio());
  GrabarSocios();
}

// The name starts empty and is written in every case, so an empty, unknown or unreadable code
// clears the old province instead of leaving one that no longer fits. The line is not stored here
// but by the exit handler of the field.
void TPaginaSociosF91::ProvinciaPaisSalidaconCambio() {
  const QString codigo = ProvinciaPais->Text().trimmed();
  QString nombre;
  try {
    // The field is read from the record that the search has just found, so the search must come
    // first and succeed. The 5 is the same type that ProvinciaPais uses for its own look-up.
    if (!codigo.isEmpty() && LocalizarRegistro2Claves(920, 5, codigo)) nombre = LeerTextoCampo(920, "NOM").trimmed();
  } catch (const std::exception&) {
  }
  ProvinciaSocio->setText(nombre);
}

// AvisarBase400 receives the mark together with the amount, and the page is tested afterwards
// because it may be gone when the call returns.
void TPaginaSociosF91::Importe400SalidaconCambio() {
  QPointer<TPaginaSociosF91> yo(this);
  AvisarBase400(this, Aplicar400, Importe400);
  if (!yo) return;
  GrabarSocios();
}

// Without the mark the amount is set back to 0 after the warning, and that 0 is what gets stored.
// With the mark, the amount is stored as typed.
void TPaginaSociosF91::ImporteEmpleoSalidaconCambio() {
  if (!Marcado(AplicarEmpleo)) {
    QPointer<TPaginaSociosF91> yo(this);
    MensajeAviso(QStringLiteral("Debe indicar primero que desea aplicar esa deducción"));
    if (!yo) return;
    ImporteEmpleo->setValor(0.0);
  }
  GrabarSocios();
}

// The list of headings is limited to the chosen type: type 2 gives the condition TIPACT equal to
// 2. The filter has to follow each change of type, or the grid would offer headings of the former
// one.
void TPaginaSociosF91::TipoActividadSalidaconCambio() {
  EpigrafeActividad->SQLGrid = TCadenaFiltro(Igual(QStringLiteral("TIPACT"), TipoActividad->Ve()));
  GrabarActividad();
}

// A code that is found replaces the activity's name with that of the file, even one typed by hand.
// With an empty, unknown or unreadable code the name stays, unlike the province in
// ProvinciaPaisSalidaconCambio. The line is stored after the name is set, so both go into the row.
void TPaginaSociosF91::CNAEActividadSalidaconCambio() {
  const QString codigo = CNAEActividad->Text().trimmed();
  try {
    if (!codigo.isEmpty() && LocalizarRegistro2Claves(918, 4, codigo))
      NombreActividad->setText(LeerTextoCampo(918, "NOM").trimmed());
  } catch (const std::exception&) {
  }
  GrabarActividad();
}

// Delete does nothing while the bar is inserting. After a delete the next number is worked out
// again: from 1, 2 and 3, deleting 3 proposes 3 again, while deleting 2 proposes 4.
void TPaginaSociosF91::Barra3Funcion(int Funcion) {
  if (Funcion == 2 && !Barra3->Insertar) {
    BorrarRegistroConsulta(FicheroSocios, QString::number(NumeroSocio->Valor().toInt()));
    NuevaLineaSocios();
  } else if (Funcion == 3) {
    // The current line is stored before the fields are renewed, or its last changes would be lost.
    GrabarSocios();
    NuevaLineaSocios();
  }
}

// Follows the same rules for the activities. Asking for a new line while the current one is empty
// stores nothing, so the same number is proposed again.
void TPaginaSociosF91::Barra4Funcion(int Funcion) {
  if (Funcion == 2 && !Barra4->Insertar) {
    BorrarRegistroConsulta(FicheroActividades, QString::number(CodigoActividad->Valor().toInt()));
    NuevaLineaActividades();
  } else if (Funcion == 3) {
    GrabarActividad();
    NuevaLineaActividades();
  }
}

// ---- The notebook ----

QTabWidget* CrearCuadernoF91(TF91& f) {
  // Needs the screen's own controls to exist already, since only the children present now are
  // moved to the first page. It also creates the page objects that ImprimirFichaEmpresa and
  // CargarImagenEscaneada use, so it must run before them.
  auto* cuaderno = new QTabWidget(&f);
  cuaderno->setObjectName(QStringLiteral("Cuaderno"));
  auto* datos = new QWidget;
  datos->setObjectName(QStringLiteral("PaginaDatosEmpresa"));
  // What the screen holds so far is its company data: moved onto the page,
  // under the bar.
  const int arriba = f.Barra1 ? f.Barra1->height() : 0;
  // The order of the fields is kept: moving a widget to another parent
  // changes its place in the focus chain.
  QList<QPointer<QWidget>> orden;
  // The focus chain is a ring, so the walk ends on coming back to the form. Widgets that hand
  // their focus to a proxy or take none are left out, because they are no stops of their own.
  for (QWidget* w = f.nextInFocusChain(); w && w != &f; w = w->nextInFocusChain())
    if (!w->focusProxy() && w->focusPolicy() != Qt::NoFocus) orden << w;
  // A copy of the list: moving a widget takes it out of the screen's children.
  const QObjectList hijos = f.children();
  for (QObject* o : hijos) {
    auto* w = qobject_cast<QWidget*>(o);
    // The notebook is itself a child of the form and cannot go inside its own page, and the bar
    // stays above the tabs. Children that are not widgets stay with the form.
    if (!w || w == cuaderno || w == f.Barra1) continue;
    // Position and visibility are read before setParent, which moves the widget to the corner and
    // hides it. isHidden is asked instead of isVisible, because isVisible is false for every
    // control while the form itself has not been shown.
    const QPoint lugar = w->pos();
    const bool visible = !w->isHidden();
    w->setParent(datos);
    // The page begins below the bar, so its height is taken off: with a bar of 40, a control at
    // 100 goes to 60, and one at 30 goes to 0 and not above the page.
    w->move(lugar.x(), std::max(0, lugar.y() - arriba));
    w->setVisible(visible);
  }
  cuaderno->addTab(datos, QStringLiteral("Datos Empresa"));
  // The order is restored after the page has joined the notebook, as setTabOrder needs both
  // widgets in the same window. Each stop is linked to the one before it, and a pair with a widget
  // that has since been destroyed is skipped.
  for (int i = 1; i < orden.size(); ++i)
    if (orden.at(i - 1) && orden.at(i)) QWidget::setTabOrder(orden.at(i - 1), orden.at(i));
  auto* socios = new QWidget;
  socios->setObjectName(QStringLiteral("PaginaSocios"));
  cuaderno->addTab(socios, QStringLiteral("Socios y cargos"));
  auto* documentos = new QWidget;
  documentos->setObjectName(QStringLiteral("PaginaDocumentos"));
  cuaderno->addTab(documentos, QStringLiteral("Documentos"));
  f.PaginaSocios = new TPaginaSociosF91(f, socios);
  f.PaginaDocumentos = new TPaginaDocumentosF91(f, documentos);
  // Tabs count from 0, so 2 is the documents tab. Only the tab is hidden: the page object exists
  // in any case, and code that uses PaginaDocumentos needs no test for null. Adding a tab before
  // it would change this number.
  if (!f.PaginaDocumentos->EnUso()) cuaderno->setTabVisible(2, false);
  f.BotonFichaEmpresa = new QPushButton(QStringLiteral("Ficha de la empresa"), datos);
  f.BotonFichaEmpresa->setObjectName(QStringLiteral("BotonFichaEmpresa"));
  f.BotonFichaEmpresa->setGeometry(600, 2, 140, 24);
  // Clicking the button does not take the focus, so the field being edited is not left and its
  // exit handler does not run. That is why the page's ImprimirFichaEmpresa stores the current
  // lines itself.
  f.BotonFichaEmpresa->setFocusPolicy(Qt::NoFocus);
  QObject::connect(f.BotonFichaEmpresa, &QPushButton::clicked, &f, [&f] { f.ImprimirFichaEmpresa(); });
  // The page must have been created by now, since the button belongs to it. With the form as
  // context, Qt drops the connection when the form is destroyed.
  QObject::connect(f.PaginaSocios->BotonOtrosDatosSI, &QPushButton::clicked, &f, [&f] { f.BotonOtrosDatosSIClick(); });
  // The form grows by 30 to make room for the row of tabs, so that the moved controls keep their
  // space.
  f.resize(f.width(), f.height() + 30);
  EstablecerAlign(cuaderno, alClient);
  if (f.Barra1) f.Barra1->setCuaderno(cuaderno);
  return cuaderno;
}

// ---- The screen's card and scan ----

void TF91::ImprimirFichaEmpresa() {
  // The card is printed only for a code that is found in the company table. An empty code, a
  // missing table or a company typed but not yet saved ends with the message, before the page
  // stores its lines.
  const QString codigo = Codigo->Text().trimmed();
  if (codigo.isEmpty() || !FicheroTabla || !LocalizarCamposConsulta(FicheroTabla, QStringLiteral("COD"), codigo)) {
    MensajeAviso(QStringLiteral("Deberá seleccionar una Empresa"));
    return;
  }
  PaginaSocios->ImprimirFichaEmpresa(FichaPantalla());
}

// Works even when the documents tab is hidden, because CrearCuadernoF91 creates the page before it
// decides on the tab.
void TF91::CargarImagenEscaneada() { PaginaDocumentos->CargarImagenEscaneada(); }
