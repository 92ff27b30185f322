/*
 * Fills a work table from the reply file named in an entry, then hands its rows one at a time to
 * the routine that writes their codes into the returns. A changed name, the file button and
 * function 11 all end in the same reader, which replaces the rows only once the file has been
 * read. The loading step works from the table and not from the file, so a row no longer in the
 * table takes no part in it. Both steps need FicheroTabla and do nothing while it is null.
 */
#include "tax/batch/P150.h"

#include <QFileDialog>
#include <QToolButton>

#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

namespace {

// The company code is 6 wide, as codes are.
const QString kDefinicionTabla = QStringLiteral(
    "I_COD*,S6_EMP,I_SOC,S14_NIF,S40_NOMEMP,S15_MODELO,I_EJE,S2_PER,R_IMP,S22_NRC,S30_ERR");

}  // namespace

// Codigo and NombreFichero are handed to ConstruirMarco, so both must exist before that call. The
// handler of the name is set after it, and Loaded() comes last, once every control is in place.
TF150::TF150(QWidget* Propietario) : TFormularioEmpresasClientes(Propietario) {
  setObjectName(QStringLiteral("F150"));
  setWindowTitle(QStringLiteral("Lectura de ficheros N.R.C."));
  setTag(150);
  // The name is kept as typed: on this platform a name's case matters.
  NombreFichero = new TEntrada(this, this,
                               {.Name = QStringLiteral("NombreFichero"), .Left = 10, .Top = 50, .LongitudEdit = 200,
                                .Titulo = QStringLiteral("Fichero de respuesta"), .TituloEsp = 130,
                                .EdicionWidth = 560, .NoGrabar = true});
  BotonFichero = new QToolButton(this);
  BotonFichero->setObjectName(QStringLiteral("BotonFichero"));
  BotonFichero->setText(QStringLiteral("..."));
  // QRect::right() is left + width - 1: an entry at 10 and 690 wide gives 699, so the button
  // starts at 703 and three pixels stay free between them.
  BotonFichero->setGeometry(NombreFichero->geometry().right() + 4, 50, 24, 22);
  // A click leaves the keyboard focus where it was, so pressing the button does not by itself
  // count as leaving the name entry.
  BotonFichero->setFocusPolicy(Qt::NoFocus);
  connect(BotonFichero, &QToolButton::clicked, this, [this] { BotonFicheroClick(); });
  // Never shown: it serves only for the list that function 16 opens through ClickenBoton. That is
  // why it can share its position with the file name.
  TablaErrores = new TEntradaConsulta(this, this,
                                      {.Name = QStringLiteral("TablaErrores"),
                                       .Left = 10,
                                       .Top = 50,
                                       .NoGrabar = true,
                                       .FicheroSalida = 907,
                                       .CampoEntrada1 = QStringLiteral("TIP"),
                                       .CampoEntrada2 = QStringLiteral("COD"),
                                       .EntradaSegundaValor = QStringLiteral("3000"),
                                       .CampoSalida1 = QStringLiteral("NOM"),
                                       .CamposGrid = QStringLiteral("COD(60/Código),NOM(400/Descripción)"),
                                       .NoExiste = true,
                                       .Tipo = ecEntero,
                                       .Visible = false});
  Codigo = CampoClaveOculto("Codigo", "COD", true, 6);
  ConstruirMarco(BotonesFunciones({{1, QStringLiteral("Proceso*Incorporar N.R.C. a los documentos")},
                                   {11, QStringLiteral("Lupa*Leer Fichero")},
                                   {16, QStringLiteral("Ayuda*Códigos de Error")}}),
                 84, 940, 16,
                 {{QStringLiteral("EMP"), QStringLiteral("Emp."), 60, Qt::AlignLeft},
                  {QStringLiteral("SOC"), QStringLiteral("Socio"), 45, Qt::AlignRight},
                  {QStringLiteral("NIF"), QStringLiteral("N.I.F."), 90, Qt::AlignLeft},
                  {QStringLiteral("NOMEMP"), QString(), 230, Qt::AlignLeft},
                  {QStringLiteral("MODELO"), QStringLiteral("Modelo"), 55, Qt::AlignRight},
                  {QStringLiteral("EJE"), QStringLiteral("Ejercicio"), 65, Qt::AlignRight},
                  {QStringLiteral("PER"), QStringLiteral("Periodo"), 55, Qt::AlignLeft},
                  {QStringLiteral("IMP"), QStringLiteral("Importe"), 90, Qt::AlignRight},
                  {QStringLiteral("NRC"), QStringLiteral("N.R.C."), 180, Qt::AlignLeft},
                  {QStringLiteral("ERR"), QStringLiteral("Error"), 50, Qt::AlignRight}},
                 QStringLiteral("NRC150"), kDefinicionTabla, {Codigo}, NombreFichero);
  NombreFichero->OnSalidaconCambio = [this](QObject*) { LeerFicheroRespuestaNRC(); };
  Loaded();
}

void TF150::PrimeraVez() {
  PrimerPaso = true;
  NombreFichero->Foco();
}

// Number 0 stands for no line and gives an empty key, so a row needs another number to be found:
// 12 gives "12".
QString TF150::ClaveLinea() const {
  const int codigo = Codigo->Ve();
  return codigo == 0 ? QString() : QString::number(codigo);
}

void TF150::Barra1Funcion(int Funcion) {
  if (Funcion == 11) LeerFicheroRespuestaNRC();
  if (Funcion == 1) IncorporarNRC();
  if (Funcion == 16) TablaErrores->ClickenBoton();
}

void TF150::BotonFicheroClick() {
  // DialogoAbrir replaces the desktop dialog when it is set. A cancelled dialog gives an empty
  // string, and the entry then keeps the name it had.
  const QString f = DialogoAbrir ? DialogoAbrir() : QFileDialog::getOpenFileName(this, windowTitle());
  // A chosen file is taken as given.
  if (!f.isEmpty()) NombreFichero->setText(f);
  LeerFicheroRespuestaNRC();
}

void TF150::LeerFicheroRespuestaNRC() {
  if (!FicheroTabla) return;
  const QString nombre = NombreFichero->Valor().toString();
  QList<TLineaRespuestaNRC> lineas;
  // The leading :: calls the free function; without it the method of the same name would hide it.
  // The lines go to a local list first, so a file that cannot be read leaves the rows of an
  // earlier one in the table.
  if (!::LeerFicheroRespuestaNRC(nombre, lineas)) {
    // A blank name is passed over in silence. A name that failed is cleared and the focus goes
    // back to it, ready for another.
    if (!nombre.trimmed().isEmpty()) {
      NombreFichero->setText(QString());
      NombreFichero->Foco();
    }
    return;
  }
  VaciarTabla();
  {
    // The inner braces end the life of the process window before MostrarTabla runs.
    const TVentanaProceso ventana(QStringLiteral("Leyendo fichero de respuestas N.R.C."), false);
    for (const TLineaRespuestaNRC& l : lineas) {
      FicheroTabla->Insert();
      FicheroTabla->FieldByName(QStringLiteral("COD"))->setAsInteger(l.Codigo);
      FicheroTabla->FieldByName(QStringLiteral("EMP"))->setAsString(l.Empresa);
      FicheroTabla->FieldByName(QStringLiteral("SOC"))->setAsInteger(l.Socio);
      FicheroTabla->FieldByName(QStringLiteral("NIF"))->setAsString(l.NIF);
      FicheroTabla->FieldByName(QStringLiteral("NOMEMP"))->setAsString(l.Nombre);
      FicheroTabla->FieldByName(QStringLiteral("MODELO"))->setAsString(l.Modelo);
      FicheroTabla->FieldByName(QStringLiteral("EJE"))->setAsInteger(l.Ejercicio);
      FicheroTabla->FieldByName(QStringLiteral("PER"))->setAsString(l.Periodo);
      FicheroTabla->FieldByName(QStringLiteral("IMP"))->setAsFloat(l.Importe);
      FicheroTabla->FieldByName(QStringLiteral("NRC"))->setAsString(l.NRC);
      FicheroTabla->FieldByName(QStringLiteral("ERR"))->setAsString(l.Error);
      FicheroTabla->Post();
    }
  }
  MostrarTabla();
}

// Copies the rows out, or gives an empty list when the table is missing or closed. Although const,
// it moves the table's own cursor and leaves it past the last row.
QList<TLineaRespuestaNRC> TF150::LineasTabla() const {
  QList<TLineaRespuestaNRC> l;
  if (!FicheroTabla || !FicheroTabla->Active()) return l;
  const auto campo = [this](const char* c) { return FicheroTabla->FieldByName(QLatin1String(c)); };
  for (FicheroTabla->First(); !FicheroTabla->Eof(); FicheroTabla->Next()) {
    TLineaRespuestaNRC r;
    r.Codigo = static_cast<int>(campo("COD")->AsInteger());
    r.Empresa = campo("EMP")->AsString();
    r.Socio = static_cast<int>(campo("SOC")->AsInteger());
    r.NIF = campo("NIF")->AsString();
    r.Nombre = campo("NOMEMP")->AsString();
    r.Modelo = campo("MODELO")->AsString().trimmed();
    r.Ejercicio = static_cast<int>(campo("EJE")->AsInteger());
    r.Periodo = campo("PER")->AsString();
    r.Importe = campo("IMP")->AsFloat();
    r.NRC = campo("NRC")->AsString();
    r.Error = campo("ERR")->AsString().trimmed();
    l.append(r);
  }
  return l;
}

// The result -1 also covers a missing application or work table; 0 means that the process ran and
// loaded nothing.
int TF150::IncorporarNRC() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a || !FicheroTabla) return -1;
  if (!Confirmar(QStringLiteral("El proceso cargará los N.R.C. válidos a los modelos correspondientes"),
                 QStringLiteral("Confirme que desea continuar"), false))
    return -1;
  int cargados = 0;
  QList<TOmision> noCargadas;
  {
    const TVentanaProceso ventana(QStringLiteral("Incorporando datos N.R.C. a las declaraciones"), false);
    // LineasTabla is called once, before the first pass, so the loop runs over a finished copy and
    // not over the table's cursor.
    for (const TLineaRespuestaNRC& l : LineasTabla()) {
      ActualizarMensajeProceso(l.Empresa.trimmed() + QStringLiteral(". ") + l.Nombre.trimmed() +
                               QStringLiteral(". Modelo ") + l.Modelo);
      try {
        // Each line goes in a list of its own so that an ErrorPrograma stops that line alone. If
        // the second of three throws, nothing is added for it, its message joins noCargadas, and
        // the third is still tried.
        cargados += ::IncorporarNRC(*a, {l}, noCargadas);
      } catch (const ErrorPrograma& e) {
        noCargadas.append({l.Empresa.trimmed(), e.Mensaje()});
      }
    }
  }
  MensajeAviso(TextoNRCIncorporados(cargados), TextosOmisiones(noCargadas).join(QLatin1Char('\n')));
  return cargados;
}
