/*
 * Runs the screen that gathers pending supplier receipts into a payment remittance, then saves,
 * lists, exports or deletes it. Receipts found by a search, or read from a saved remittance, go
 * into a temporary working file; the grid shows that file, and the user marks there which lines
 * are included. Totals and hayRecibos are recalculated from the working file after each load or
 * change of marks, and saving builds the remittance from the screen fields plus those lines.
 * Listing and file generation work on the saved remittance, so they come after a successful save.
 * NuevaRemesa, set when the number is entered or proposed, tells the save whether the number is
 * expected to be free.
 */
#include "ledger/banking/P146.h"

#include <QPointer>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/CodigosIdentificacion.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Iban.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/banking/PasoProtegido.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ConjuntoDatos.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// No standard buttons; functions 1 to 16.
QStringList BotonesF146() {
  // The position in the list is the function number that Barra1Funcion receives, so the empty
  // strings must stay: without the one in fourth place, "Visualizar Recibos Pendientes" would
  // arrive as 4 instead of 5.
  return BotonesFunciones({QStringLiteral("Diskette*Grabar Remesa"), QStringLiteral("Borrar*Borrar remesa"),
                           QStringLiteral("Nuevo*Insertar Nuevo Registro"), QString(),
                           QStringLiteral("Lupa*Visualizar Recibos Pendientes"),
                           QStringLiteral("BAR5*Visualizar Remesa"), QStringLiteral("BAR4*Imprimir Remesa"),
                           QStringLiteral("Proceso*Soporte Magnético "), QString(),
                           QStringLiteral("Anterior*Remesa Anterior"), QStringLiteral("Siguiente*Remesa Siguiente"),
                           QString(), QString(), QString(), QString(), QStringLiteral("Proceso*Invertir Selección")});
}

// The stored account as an IBAN in groups of four (a CCC becomes its IBAN).
QString IbanGrupos(const QString& Cuenta) {
  // An empty account gives an empty text and never reaches the conversion.
  const QString c = Cuenta.trimmed();
  return c.isEmpty() ? QString() : CCCaIBAN(c, true);
}

}  // namespace

// Creates the controls first, because Barra1->Aplicar takes pointers to the grid, the key field
// and the focus field. The handlers are attached next, then the working file is opened, and Loaded
// closes the sequence.
TF146::TF146(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F146"));
  setWindowTitle(QStringLiteral("Generación de remesas de pagos"));
  setTag(146);
  resize(1010, 640);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  auto entrada = [this](const PropiedadesEntrada& p) { return new TEntrada(this, this, p); };
  auto consulta = [this](const PropiedadesEntradaConsulta& p) { return new TEntradaConsulta(this, this, p); };
  Remesa = entrada({.Name = QStringLiteral("Remesa"), .Left = 10, .Top = 50, .Tipo = Entero, .LongitudEdit = 8,
                    .Titulo = QStringLiteral("Nº Remesa"), .TituloEsp = 120, .EdicionWidth = 90});
  Fecha = entrada({.Name = QStringLiteral("Fecha"), .Left = 270, .Top = 50, .TipoEntrada = TeFechaCalendar,
                   .Tipo = ::Fecha, .Titulo = QStringLiteral("Fecha"), .TituloEsp = 60, .EdicionWidth = 90});
  // Disabled because the amount is derived: Recalcular writes it from the included lines and
  // InicializarRemesa sets it back to zero. TotalRecibos works in the same way.
  Total = entrada({.Name = QStringLiteral("Total"), .Left = 530, .Top = 50, .Tipo = Importe,
                   .Titulo = QStringLiteral("  Total Remesa"), .TituloEsp = 100, .EdicionWidth = 110,
                   .Enabled = false});
  TotalRecibos = entrada({.Name = QStringLiteral("TotalRecibos"), .Left = 780, .Top = 50, .Tipo = Entero,
                          .LongitudEdit = 6, .Titulo = QStringLiteral(" Nº Recibos"), .TituloEsp = 90,
                          .EdicionWidth = 70, .Enabled = false});
  Periodo = consulta({.Name = QStringLiteral("Periodo"), .Left = 10, .Top = 78, .FicheroSalida = 20,
                      .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                      .CamposGrid = QStringLiteral("COD(60/Periodo),NOM(250/Descripción)"), .Mayusculas = true,
                      .LongitudEdit = 5, .Titulo = QStringLiteral("Periodo contable"), .TituloEsp = 120,
                      .WidthEntrada = 60, .WidthSalida = 220});
  SerieDocumentos = consulta({.Name = QStringLiteral("SerieDocumentos"), .Left = 530, .Top = 78, .FicheroSalida = 4,
                              .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                              .CamposGrid = QStringLiteral("COD(60/Serie),NOM(250/Descripción)"),
                              .Mayusculas = true, .LongitudEdit = 5, .Titulo = QStringLiteral("Serie"),
                              .TituloEsp = 100, .WidthEntrada = 60, .WidthSalida = 220});
  DocumentoInicial = entrada({.Name = QStringLiteral("DocumentoInicial"), .Left = 10, .Top = 106, .Tipo = Entero,
                              .LongitudEdit = 8, .Titulo = QStringLiteral("  Doc.inicial"), .TituloEsp = 120,
                              .EdicionWidth = 90});
  DocumentoFinal = entrada({.Name = QStringLiteral("DocumentoFinal"), .Left = 270, .Top = 106, .Tipo = Entero,
                            .LongitudEdit = 8, .Titulo = QStringLiteral("  Doc.final"), .TituloEsp = 80,
                            .EdicionWidth = 90});
  FechaInicial = entrada({.Name = QStringLiteral("FechaInicial"), .Left = 530, .Top = 106,
                          .TipoEntrada = TeFechaCalendar, .Tipo = ::Fecha,
                          .Titulo = QStringLiteral(" Fec.Vto.Inicial"), .TituloEsp = 100, .EdicionWidth = 90});
  FechaFinal = entrada({.Name = QStringLiteral("FechaFinal"), .Left = 780, .Top = 106, .TipoEntrada = TeFechaCalendar,
                        .Tipo = ::Fecha, .Titulo = QStringLiteral(" Fec.Vto.Final"), .TituloEsp = 90,
                        .EdicionWidth = 90});
  Documento = entrada({.Name = QStringLiteral("Documento"), .Left = 10, .Top = 134, .TipoEntrada = TeOpciones,
                       .Tipo = Entero, .TabladeOpciones = 16, .Titulo = QStringLiteral("Documentos a incluir"),
                       .TituloEsp = 120, .ComboWidth = 200});
  Tipo = consulta({.Name = QStringLiteral("Tipo"), .Left = 530, .Top = 134, .FicheroSalida = 28,
                   .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                   .CamposGrid = QStringLiteral("COD(80/Código),NOM(300/Nombre)"), .Mayusculas = true,
                   .LongitudEdit = 3, .Titulo = QStringLiteral("Tipo de Vencimiento"), .TituloEsp = 100,
                   .WidthEntrada = 60, .WidthSalida = 220});
  // The lookup grid offers just the accounts of file 415 whose TIP is 4. The handlers below
  // complete the typed code before it is read and then bring its bank details.
  CuentadeBanco = consulta({.Name = QStringLiteral("CuentadeBanco"), .Left = 10, .Top = 162, .FicheroSalida = 415,
                            .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                            .CamposGrid = QStringLiteral("COD(92),NOM,NOMCOM,NIF"),
                            .SQLGrid = TCadenaFiltro{Igual(QStringLiteral("TIP"), 4)}, .CampoSubcuenta = true,
                            .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 12,
                            .Titulo = QStringLiteral("Subcuenta de Pago"), .TituloEsp = 120, .WidthEntrada = 100,
                            .WidthSalida = 250});
  Iban1 = new TIban(this, this, {.Name = QStringLiteral("Iban1"), .Left = 530, .Top = 162, .TituloEsp = 100});
  // The choice is handled as a number: it is saved with the remittance, and MostrarNorma compares
  // it with 1. Reordering the items would change the meaning of remittances already saved.
  Norma = entrada({.Name = QStringLiteral("Norma"), .Left = 10, .Top = 190, .TipoEntrada = TeOpciones, .Tipo = Entero,
                   .Titulo = QStringLiteral("Norma Bancaria"), .TituloEsp = 120, .ComboWidth = 200,
                   .Items = {QStringLiteral("Norma 68"), QStringLiteral("Norma 34 AEB"),
                             QStringLiteral("Norma 34 SEPA (TXT)"), QStringLiteral("Norma 34 SEPA (XML)")}});
  FechaCargo = entrada({.Name = QStringLiteral("FechaCargo"), .Left = 530, .Top = 190, .TipoEntrada = TeFechaCalendar,
                        .Tipo = ::Fecha, .Titulo = QStringLiteral("Fecha Cargo"), .TituloEsp = 100,
                        .EdicionWidth = 90});
  // Exercise and document of the accounting entry are disabled: they come from a loaded remittance
  // or from the save, not from the user.
  EjercicioConta = entrada({.Name = QStringLiteral("EjercicioConta"), .Left = 10, .Top = 218, .LongitudEdit = 5,
                            .Titulo = QStringLiteral("Ejercicio"), .TituloEsp = 120, .EdicionWidth = 60,
                            .Enabled = false});
  DocumentoConta = entrada({.Name = QStringLiteral("DocumentoConta"), .Left = 270, .Top = 218, .Tipo = Entero,
                            .LongitudEdit = 8, .Titulo = QStringLiteral("Documento"), .TituloEsp = 80,
                            .EdicionWidth = 90, .Enabled = false});
  // Empty: the remittance is not posted.
  SerieConta = consulta({.Name = QStringLiteral("SerieConta"), .Left = 530, .Top = 218, .FicheroSalida = 4,
                         .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                         .CamposGrid = QStringLiteral("COD(60/Serie),NOM(250/Descripción)"), .Mayusculas = true,
                         .LongitudEdit = 5, .Titulo = QStringLiteral("Serie"), .TituloEsp = 100, .WidthEntrada = 60,
                         .WidthSalida = 220});
  // Invisible key field of the bar. After a line is picked it holds its LIN, which is how the read
  // handler knows which receipt to switch.
  Linea = entrada({.Name = QStringLiteral("Linea"), .Barra = 1, .Field = QStringLiteral("LIN"), .Tipo = Entero,
                   .Visible = false});
  ListaRecibos = new TTabla(this, this,
                            {.Name = QStringLiteral("ListaRecibos"), .Left = 10, .Top = 250, .Width = 985,
                             .Lineas = 16});
  ColumnasLista(false);
  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  // The report reads the saved lines, not the working file on the grid, so Listar needs the
  // remittance to be stored first.
  Informe1->Fichero = FicheroLineasRemesa;
  Informe1->Titulo = QStringLiteral("Remesas (Detalle)");
  Informe1->Nombre = QStringLiteral("Remesas (Detalle)");
  Informe1->Cabecera = {QStringLiteral("{1}1{4}SER{5}Serie{7}1{9}1"),
                        QStringLiteral("{1}1{4}DOC{5}Doc.{7}60{9}2"),
                        QStringLiteral("{1}1{4}NUM{5}Recibo{7}130{9}2"),
                        QStringLiteral("{1}1{4}FECF{5}  Fecha{7}190{9}4"),
                        QStringLiteral("{1}1{4}PRO{5}Proveedor{7}280{9}1"),
                        QStringLiteral("{1}1{4}NOM{5}Nombre{7}380{9}1"),
                        QStringLiteral("{1}1{4}FVTO{5}Fecha Vto.{7}640{9}4"),
                        QStringLiteral("{1}1{4}TOT{5}Importe{7}800{9}14{25}*")};

  // Binds the bar to the working file rather than to the remittances, so its reads concern
  // receipts on the grid; whole remittances are read and written by this form's own methods.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = FicheroTrabajoRemesa,
                   .Botones = BotonesF146(),
                   .Grid = ListaRecibos,
                   .CampoClavePrimera = Linea,
                   .CampoFoco = CuentadeBanco,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  // A line picked in the grid goes in or out.
  Barra1->OnDespuesdeLeer = [this](QObject*) {
    // Reading a line is what switches its mark, so code that makes the bar read an existing line
    // would also change the selection. Reads in insertion mode are left out, since no stored line
    // was picked.
    if (!Barra1->Insertar) CambiarInclusion(Linea->Ve());
  };
  // Methods here that put another number on screen and want its data loaded call RemesaSalida
  // themselves after setVe.
  Remesa->OnSalidaconCambio = [this](QObject*) { RemesaSalida(); };
  CuentadeBanco->OnAntesdeLeer = [this](QObject*) {
    // Completes a shortened subaccount to the digits of the company's plan before the lookup.
    // Empty text is left alone, so that clearing the field does not produce an account.
    const QString texto = CuentadeBanco->Text().trimmed();
    if (!texto.isEmpty()) CuentadeBanco->setText(ExpandirCuenta(texto, ParametrosActual().DigitosPlan));
  };
  CuentadeBanco->OnSalidaconCambio = [this](QObject*) { CuentadeBancoSalidaconCambio(); };
  // Leaving the field may move the focus to "Fecha Cargo", while a mere change of choice only
  // adjusts what is shown.
  Norma->OnSalidaconCambio = [this](QObject*) { NormaSalida(); };
  Norma->OnChange = [this](QObject*) { NormaElegida(); };
  OnShow = MostrarVentana;
  // The bar only shows the working lines, which are scratch: closing never
  // asks about them.
  OnClose = [this](QObject* Sender, TCloseAction& Accion) {
    // Must come before ConfirmarCierreVentana, which would otherwise find the bar still marked as
    // modified.
    Barra1->setHayModificacion(false);
    ConfirmarCierreVentana(Sender, Accion);
  };
  ProtegidoConBase([] {
    if (TAplicacion* a = ObtenerAplicacion()) a->AbrirFicheroTemporal(FicheroTrabajoRemesa);
  });
  Loaded();
}

void TF146::PrimeraVez() {
  ProtegidoConBase([this] {
    // Proposes the next number and passes it through RemesaSalida, so that NuevaRemesa is set
    // before the user does anything.
    Remesa->setVe(static_cast<int>(SiguienteRemesa()));
    RemesaSalida();
  });
  Fecha->setVf(FechaHoy());
  NormaSalida();
  // Goes last because NormaSalida may place the focus elsewhere.
  CuentadeBanco->Foco();
}

// Sets the grid's columns with or without the IBAN. Name and IBAN share 400 pixels, 200 + 200 or
// 400 + 0, so the total width stays the same and the columns to their right do not move.
void TF146::ColumnasLista(bool ConIban) {
  ListaRecibos->setColumns({{QStringLiteral("LIN"), QStringLiteral("Lin."), 40, Qt::AlignRight},
                            {QStringLiteral("EJE"), QStringLiteral("Ejercicio"), 60, Qt::AlignLeft},
                            {QStringLiteral("SER"), QStringLiteral("Serie"), 45, Qt::AlignLeft},
                            {QStringLiteral("DOC"), QStringLiteral("Documento"), 75, Qt::AlignRight},
                            {QStringLiteral("FEC"), QStringLiteral("Fecha"), 80, Qt::AlignLeft},
                            {QStringLiteral("NUM"), QStringLiteral("Recibo"), 50, Qt::AlignRight},
                            {QStringLiteral("FVTO"), QStringLiteral("Vencimiento"), 80, Qt::AlignLeft},
                            {QStringLiteral("PRO"), QStringLiteral("Proveedor"), 95, Qt::AlignLeft},
                            {QStringLiteral("NOM"), QString(), ConIban ? 200 : 400, Qt::AlignLeft},
                            {QStringLiteral("CCC"), QStringLiteral("IBAN"), ConIban ? 200 : 0, Qt::AlignLeft},
                            {QStringLiteral("TOT"), QStringLiteral("Total"), 95, Qt::AlignRight},
                            // The inclusion mark has no title.
                            {QStringLiteral("INCLU"), QStringLiteral(" "), 25, Qt::AlignCenter}});
}

void TF146::Barra1Funcion(int Funcion) {
  // Saving can show messages, a listing or other windows, and the form may be destroyed meanwhile.
  // This pointer then becomes null, and the check after Grabar avoids touching a form that is
  // gone.
  QPointer<TF146> yo(this);
  ProtegidoConBase([&] {
    switch (Funcion) {
      case 1:
      case 6:
      case 7:
      case 8: {
        // With no printer nothing is saved; a listing or file that was not
        // made leaves the form as it is, to be sent again.
        if (Funcion == 7 && !ComprobarImpresoraListado()) return;
        // Once all has gone well the form is cleared for the next remittance, also after a listing
        // or a file.
        if (!Grabar(Funcion) || !yo) return;
        InicializarRemesa();
        break;
      }
      case 2:
        BorrarRemesaPantalla();
        break;
      case 3:
        InicializarRemesa();
        break;
      case 5:
        CargarRecibosPendientes();
        break;
      case 10:
      case 11:
        Navegar(Funcion);
        break;
      case 16:
        InvertirSeleccion();
        break;
      default:
        break;
    }
  });
}

// Loads the remittance if the number is saved. Otherwise it only marks it as new and leaves fields
// and working lines untouched, so a number can be changed without losing the receipts already
// chosen.
void TF146::RemesaSalida() {
  const qint64 numero = Remesa->Ve();
  if (numero != 0 && ExisteRemesa(numero)) {
    CargarRemesa(numero);
    NuevaRemesa = false;
  } else {
    NuevaRemesa = true;
  }
}

void TF146::CargarRemesa(qint64 Numero) {
  TRemesaPagos r;
  {
    // The inner block closes the progress window before the fields are filled in.
    const TVentanaProceso ventana(QStringLiteral("Cargando remesa Nº ") + QString::number(Numero), false);
    // If the read fails, it returns before the working file is written, so the lines on the grid
    // are kept.
    if (!LeerRemesa(Numero, r)) return;
    EscribirTrabajoRemesa(Numero, r.Recibos);
  }
  Fecha->setVf(r.Fecha);
  CuentadeBanco->setValor(r.Cuenta);
  Iban1->setValor(r.CCC);
  Norma->setValor(r.Norma);
  FechaCargo->setVf(r.FechaCargo);
  // Called once the norm is set, as the visibility of "Fecha Cargo" and the IBAN column depend on
  // it.
  NormaSalida();
  EjercicioConta->setValor(r.EjercicioConta);
  SerieConta->setValor(r.SerieConta);
  DocumentoConta->setVe(static_cast<int>(r.DocumentoConta));
  // Totals are not taken from the stored remittance but counted again from the working lines just
  // written.
  Recalcular();
}

// Searches pending receipts with the filters on screen and puts the result in the working file. It
// works just for a number not yet saved; for a saved one it warns and leaves the lines as they
// are.
void TF146::CargarRecibosPendientes() {
  const qint64 numero = Remesa->Ve();
  if (numero == 0) return;
  if (ExisteRemesa(numero)) {
    MensajeAviso(QStringLiteral("La remesa Nº %1 ya existe").arg(numero),
                 QStringLiteral("Para cargar recibos cree una remesa nueva"));
    return;
  }
  TBusquedaRecibos b;
  b.Periodo = Periodo->Valor().toString().trimmed();
  b.Serie = SerieDocumentos->Valor().toString().trimmed();
  b.DocumentoInicial = DocumentoInicial->Ve();
  b.DocumentoFinal = DocumentoFinal->Ve();
  b.FechaInicial = FechaInicial->Vf();
  b.FechaFinal = FechaFinal->Vf();
  b.Documento = Documento->Ve();
  b.Tipo = Tipo->Valor().toString().trimmed();
  // One limit is enough to require period and series: with initial 0 and final 50 both are still
  // asked for. The first one missing gets the focus, and nothing is read.
  if (b.DocumentoInicial != 0 || b.DocumentoFinal != 0) {
    const QString segunda = QStringLiteral("Si se quiere filtrar por nº de documento");
    if (b.Periodo.isEmpty()) {
      MensajeAviso(QStringLiteral("Debe indicar el Periodo"), segunda);
      Periodo->Foco();
      return;
    }
    if (b.Serie.isEmpty()) {
      MensajeAviso(QStringLiteral("Debe indicar la Serie"), segunda);
      SerieDocumentos->Foco();
      return;
    }
  }
  {
    const TVentanaProceso ventana(QStringLiteral("Leyendo recibos..."), false);
    // The new result takes the place of the previous list, so marks changed by hand before this
    // search are not carried over.
    EscribirTrabajoRemesa(numero, LeerRecibosPendientes(b));
  }
  Recalcular();
  // A search that finds no pending payment says so.
  if (!hayRecibos) MensajeAviso(QStringLiteral("No hay datos que mostrar"));
}

// Common last step of whatever changes the working lines. It reads them all again instead of
// adding or subtracting one receipt, so the totals cannot drift from the marks.
void TF146::Recalcular() {
  TRemesaPagos r;
  r.Recibos = LeerTrabajoRemesa();
  const int n = RecibosIncluidos(r);
  TotalRecibos->setVe(n);
  Total->setValor(TotalIncluido(r));
  // Tells whether any receipt is included, not whether the grid has lines: with five lines and
  // none marked, n is 0 and Grabar refuses to save.
  hayRecibos = n > 0;
  Barra1->ActualizarGrid();
}

void TF146::CuentadeBancoSalidaconCambio() {
  const QString cuenta = CuentadeBanco->Valor().toString().trimmed();
  // Locating the record also places file 415 on it, and LeerCampo then reads from that position,
  // so the order matters. An empty or unknown account leaves IBAN and norm as they were.
  if (cuenta.isEmpty() || !LocalizarRegistro(415, cuenta)) return;
  QVariant ccc;
  LeerCampo(415, QStringLiteral("CCC"), ccc);
  Iban1->setValor(ccc.toString().trimmed());
  // Choosing an account puts the norm back to 1, whatever was chosen before, and NormaSalida then
  // hides "Fecha Cargo" and the IBAN column.
  Norma->setValor(1);
  NormaSalida();
}

void TF146::MostrarNorma() {
  // Values 0 and 1 hide the charge date and the IBAN column; 2 and 3 show both.
  const bool banco = Norma->Ve() > 1;
  FechaCargo->setVisible(banco);
  ColumnasLista(banco);
  Barra1->ActualizarGrid();
}

void TF146::NormaSalida() {
  MostrarNorma();
  // The focus moves only when the form is on screen, since this also runs while the form is being
  // prepared.
  if (Norma->Ve() > 1 && isVisible()) FechaCargo->Foco();
}

void TF146::NormaElegida() {
  // "Fecha Cargo" shows with the choice, so that the Tab that follows goes
  // to it (a choice made by keys stays on the list, as the arrow keys do).
  MostrarNorma();
}

void TF146::CambiarInclusion(int Lin) {
  // Zero or less means that no line is selected.
  if (Lin <= 0) return;
  // Only the working file changes here; a saved remittance keeps its lines until Grabar.
  CambiarInclusionTrabajo(Lin);
  Recalcular();
}

void TF146::InvertirSeleccion() {
  {
    const TVentanaProceso ventana(QStringLiteral("Invirtiendo selección..."), false);
    InvertirSeleccionTrabajo();
  }
  Recalcular();
}

// Gathers the screen and the working lines into one structure, used both for the check and for the
// save. It carries the lines as the working file returns them; which are included is decided by
// their mark, as in Recalcular.
TRemesaPagos TF146::RemesaPantalla() const {
  TRemesaPagos r;
  r.Codigo = Remesa->Ve();
  r.Fecha = Fecha->Vf();
  r.Cuenta = CuentadeBanco->Valor().toString().trimmed();
  r.CCC = Iban1->Valor().toString().trimmed();
  // The series of the receipt search travels apart from SerieConta, the one used for posting.
  r.SerieBusqueda = SerieDocumentos->Valor().toString().trimmed();
  r.Norma = Norma->Ve();
  r.FechaCargo = FechaCargo->Vf();
  r.EjercicioConta = EjercicioConta->Valor().toString().trimmed();
  r.SerieConta = SerieConta->Valor().toString().trimmed();
  r.DocumentoConta = DocumentoConta->Ve();
  r.Recibos = LeerTrabajoRemesa();
  return r;
}

void TF146::MostrarRechazo(const TRechazoRemesa& Rechazo) {
  MensajeAviso(Rechazo.Mensaje1, Rechazo.Mensaje2);
  // The rejection names the field at fault by its control name. For names other than these two the
  // message is shown and the focus stays where it is.
  if (Rechazo.Campo == QStringLiteral("Fecha")) Fecha->Foco();
  if (Rechazo.Campo == QStringLiteral("CuentadeBanco")) CuentadeBanco->Foco();
}

bool TF146::GrabarOk() {
  TRechazoRemesa rechazo;
  if (ComprobarRemesa(RemesaPantalla(), rechazo)) return true;
  MostrarRechazo(rechazo);
  return false;
}

// Checks, saves and then, according to the function, lists or generates the file. False means that
// something was refused or not made, and Barra1Funcion then keeps the form as it is.
bool TF146::Grabar(int Funcion) {
  const auto sinRecibos = [] { MensajeAviso(QStringLiteral("No ha seleccionado ningun recibo")); };
  // The two branches differ only in which check goes first: with number 0 and no receipts,
  // function 1 warns about the receipts, while 6, 7 and 8 return without a message.
  if (Funcion == 1) {
    if (!hayRecibos) {
      sinRecibos();
      return false;
    }
    if (Remesa->Ve() == 0) return false;
  } else {
    if (Remesa->Ve() == 0) return false;
    if (!hayRecibos) {
      sinRecibos();
      return false;
    }
  }
  if (!GrabarOk()) return false;
  TRemesaPagos r = RemesaPantalla();
  try {
    // A number another workstation saved meanwhile is never written over:
    // the user is asked for the next free one, as often as it happens.
    while (!GrabarRemesa(r, NuevaRemesa)) {
      // If no other number is assigned, nothing is saved and the form keeps its data. If 120 was
      // taken and 121 is accepted, r carries 121 and the loop tries again.
      if (!AsignarOtraRemesa(r)) return false;
      Remesa->setVe(static_cast<int>(r.Codigo));
    }
  } catch (const ErrorRechazo& e) {
    // NuevaRemesa has not been changed at this point, so a later attempt still treats the number
    // as new.
    MensajeAviso(e.Mensaje(), e.Mensaje2());
    return false;
  }
  // The remittance now exists. If the listing or file below fails and the user sends it again,
  // this makes the next save rewrite it instead of finding its own number taken.
  NuevaRemesa = false;
  // Brings back to the screen the posting data as r holds them after the save.
  EjercicioConta->setValor(r.EjercicioConta);
  SerieConta->setValor(r.SerieConta);
  DocumentoConta->setVe(static_cast<int>(r.DocumentoConta));
  // Uses r.Codigo because the number may have changed in the loop. A false result here does not
  // undo the save.
  if (Funcion == 6 || Funcion == 7) return Listar(Funcion, r.Codigo);
  if (Funcion == 8) return GenerarFicheroRemesa(r.Codigo, r.Norma, NombreFichero);
  return true;
}

bool TF146::Listar(int Funcion, qint64 Numero) {
  TRemesaPagos r;
  // Reads the saved remittance again, so the date and IBAN in the heading are the stored ones.
  if (!LeerRemesa(Numero, r)) return false;
  Informe1->Inicializar();
  Informe1->Filtrado = TCadenaFiltro{Igual(QStringLiteral("COD"), Numero)};
  Informe1->Titulo = QStringLiteral("Remesa Nº ") + QString::number(Numero);
  Informe1->Linea1 = QStringLiteral("Fecha : ") + FechaATexto(r.Fecha);
  Informe1->Linea2 = QStringLiteral("IBAN: ") + IbanGrupos(r.CCC);
  // Function 6 sends output 1 and function 7 output 2, matching the buttons to view and to print.
  return Informe1->Listar(Funcion == 6 ? 1 : 2, QStringLiteral("COD,LIN"));
}

void TF146::BorrarRemesaPantalla() {
  const qint64 numero = Remesa->Ve();
  TRemesaPagos r;
  // A number that is zero or not saved ends here without a message, as there is nothing to delete.
  if (numero == 0 || !LeerRemesa(numero, r)) return;
  // No is preselected: an Enter typed on does not delete the remittance.
  if (!Confirmar(QStringLiteral("¿Confirma Eliminar la remesa Nº %1?").arg(numero), QString(), false)) return;
  // A document number other than zero marks a posted remittance; one without it is deleted without
  // this check.
  if (r.DocumentoConta != 0) {
    // The months checked are those of the date on screen and of the saved one.
    TRemesaPagos comprobar = r;
    // Only the copy takes the screen date; BorrarRemesa receives r as it was read.
    comprobar.Fecha = Fecha->Vf();
    TRechazoRemesa rechazo;
    if (!ComprobarBorradoRemesa(comprobar, rechazo)) {
      MostrarRechazo(rechazo);
      return;
    }
  }
  BorrarRemesa(r);
  InicializarRemesa();
}

void TF146::Navegar(int Funcion) {
  const qint64 numero = Remesa->Ve();
  // Selects the numbers below or above the current one, in COD order, and takes the nearest: with
  // 3, 5 and 9 saved, from 5 it goes to 3 or 9. Gaps are skipped, the starting number need not
  // exist, and at either end the screen stays as it is.
  const QList<TFilaDatos> filas = LeerFilasFichero(
      FicheroRemesas, QStringLiteral("COD"), 0,
      TCadenaFiltro{Funcion == 10 ? Menor(QStringLiteral("COD"), numero) : Mayor(QStringLiteral("COD"), numero)});
  if (filas.isEmpty()) return;
  const TFilaDatos& fila = Funcion == 10 ? filas.last() : filas.first();
  Remesa->setVe(fila.value(QStringLiteral("COD")).toInt());
  RemesaSalida();
}

// Leaves the form ready for a new remittance without saving what was on it. Fields and working
// lines are emptied first, then the number is proposed, and the focus is set last.
void TF146::InicializarRemesa() {
  for (TEntrada* e : {Total, TotalRecibos, DocumentoInicial, DocumentoFinal, Documento, DocumentoConta, Norma})
    e->setValor(0);
  for (TEntrada* e : {FechaInicial, FechaFinal, FechaCargo}) e->setVf(0);
  EjercicioConta->setValor(QString());
  for (TEntradaConsulta* c : {Periodo, SerieDocumentos, Tipo, CuentadeBanco, SerieConta}) c->setValor(QString());
  Iban1->setValor(QString());
  hayRecibos = false;
  // An empty list clears the working file, so receipts of the previous remittance cannot enter the
  // next one.
  EscribirTrabajoRemesa(0, {});
  Barra1->ActualizarGrid();
  // Asked for after the save or deletion has finished, so the proposal takes it into account.
  Remesa->setVe(static_cast<int>(SiguienteRemesa()));
  Fecha->setVf(FechaHoy());
  // Sets NuevaRemesa again, which was left false by a save or a load.
  RemesaSalida();
  // With the norm back at 0, hides "Fecha Cargo" and the IBAN column left from the previous
  // remittance.
  NormaSalida();
  CuentadeBanco->Foco();
}
