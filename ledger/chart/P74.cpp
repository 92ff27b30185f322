/*
 * Maintains the auxiliary accounts of file 39, each placed under a group, subgroup and account of
 * the 1990 chart that are worked out from its own leading digits. Reading a code expands it,
 * derives the three levels and shows their names; the level fields filled there are what the later
 * step uses to create levels missing from their files. A separate function builds the auxiliary
 * accounts in bulk from the subaccounts of file 5 and links each subaccount to its own. Both paths
 * depend on the digit counts in the company parameters, so codes and scale must come from the same
 * settings.
 */
#include "ledger/chart/P74.h"

#include <QShowEvent>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "ledger/BotonesLedger.h"
#include "accounting/NivelesPlan1990.h"
#include "ledger/CamposLedger.h"
#include "ledger/ListadoLedger.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Separates the values when several fields are written in one call; they must follow the order of
// the field list.
const QChar kSep(0x00FF);

// Bound to a field of the bar's record but disabled: the user cannot type a level, as the code
// alone decides it.
TEntrada* Nivel(TFormulario* f, const char* Nombre, const char* Campo, const char* Titulo, int Top) {
  return new TEntrada(f, f,
                      {.Name = QString::fromLatin1(Nombre), .Left = 10, .Top = Top, .Barra = 1,
                       .Field = QString::fromLatin1(Campo), .Tipo = Entero, .LongitudEdit = 3,
                       .Titulo = QString::fromUtf8(Titulo), .TituloEsp = 80, .EdicionWidth = 40, .Enabled = false});
}

// Has neither bar nor field, so the name shown is not part of the record and has to be set by hand
// after each read.
TEntrada* Display(TFormulario* f, const char* Nombre, int Top) {
  return new TEntrada(f, f,
                      {.Name = QString::fromLatin1(Nombre), .Left = 140, .Top = Top, .LongitudEdit = 50,
                       .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 380, .Enabled = false});
}

// A level missing from its file is inserted with the official name.
void CrearNivelOficial(int Nivel, int Codigo) {
  const int fichero = FicheroNivel1990(Nivel);
  QString nombre;
  // Leaves quietly when the level already exists, keeping whatever name it has, or when the code
  // has no official name. The second test also fills nombre for the writes below.
  if (LocalizarRegistro(fichero, Codigo) || !NombreOficial1990(Nivel, Codigo, nombre)) return;
  const QString clave = QString::number(Codigo);
  if (!InsertarRegistro(fichero, clave)) throw ErrorBaseDatos(TextoRegistroNoGrabado(fichero, UltimoErrorInsercion()));
  if (Nivel == 1) ModificarRegistro(fichero, clave, QStringLiteral("NOM"), nombre);
  // The parents are the leading digits: subgroup 43 gets group 4, and account 430 below gets group
  // 4 and subgroup 43.
  if (Nivel == 2)
    ModificarRegistroExistente(fichero, clave, QStringLiteral("GRU,NOM"), QString::number(Codigo / 10) + kSep + nombre);
  if (Nivel == 3)
    ModificarRegistroExistente(fichero, clave, QStringLiteral("GRU,SUB,NOM"),
                      QString::number(Codigo / 100) + kSep + QString::number(Codigo / 10) + kSep + nombre);
}

}  // namespace

// Power of ten that strips an auxiliary code down to its three-digit account. With 8 digits the
// loop runs five times and gives 100000, so 43000012 / 100000 = 430; with 3 digits or fewer it
// gives 1.
qint64 TF74::Escala(int Digitos) {
  qint64 e = 1;
  for (int i = 3; i < Digitos; ++i) e *= 10;
  return e;
}

TF74::TF74(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F74"));
  setWindowTitle(QStringLiteral("Cuentas Auxiliares"));
  resize(560, 500);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 50, .Barra = 1,
                         .Field = QStringLiteral("COD"), .Tipo = Entero, .LongitudEdit = 11,
                         .Titulo = QStringLiteral("Código"), .TituloEsp = 80, .EdicionWidth = 90});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Left = 10, .Top = 78, .Barra = 1,
                         .Field = QStringLiteral("NOM"), .LongitudEdit = 50, .Titulo = QStringLiteral("Descripción"),
                         .TituloEsp = 80, .EdicionWidth = 400});
  Grupo = Nivel(this, "Grupo", "GRU", "Grupo", 110);
  NombreGrupo = Display(this, "NombreGrupo", 110);
  Subgrupo = Nivel(this, "Subgrupo", "SUB", "Subgrupo", 138);
  NombreSubgrupo = Display(this, "NombreSubgrupo", 138);
  Cuenta = Nivel(this, "Cuenta", "CTA", "Cuenta", 166);
  NombreCuenta = Display(this, "NombreCuenta", 166);
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 198, .Width = 530, .Lineas = 12});
  Tabla1->setColumns({{QStringLiteral("COD"), QStringLiteral("Código"), 90, Qt::AlignRight},
                      {QStringLiteral("NOM"), QStringLiteral("Descripción"), 410, Qt::AlignLeft}});
  // The auxiliary accounts under the heading of their account and its name.
  Informe1 = InformeLedger(this, 39, QStringLiteral("Cuentas Auxiliares"),
                           {QStringLiteral("{1}1{3}1{4}CTA{5}Cuenta{7}1{9}2{13}3{14}NOM"),
                            QStringLiteral("{1}1{4}COD{5}Cuenta auxiliar{7}1{9}2"),
                            QStringLiteral("{1}1{4}NOM{5}Descripción{7}150{9}1")},
                           Barra1);
  // The bar receives pointers to the table and entries, so they must be built before this call.
  // The 5 given with the generation button is the number Barra1Funcion answers to.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 39,
                   .Botones = BotonesMaestroLedger(QStringLiteral("Listado de cuentas auxiliares"), 5,
                                               QStringLiteral("Generación automática de cuentas auxiliares")),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Nombre,
                   .Construir = true});
  EnlazarListadoLedger(Barra1);
  Barra1->OnAntesdeLeer = [this](QObject*, bool&) { Barra1AntesdeLeer(); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF74::PrimeraVez() {
  // The constructor's width of 11 stays in force when the parameters give no digit count.
  const int digitos = ParametrosActual().DigitosAuxiliar;
  if (digitos > 0) Codigo->setLongitudEdit(digitos);
}

void TF74::Barra1AntesdeLeer() {
  const QString texto = Codigo->Text().trimmed();
  if (texto.isEmpty()) return;
  // Text that cannot be converted stays as typed instead of stopping the read.
  try {
    Codigo->setText(ExpandirCuenta(texto, ParametrosActual().DigitosAuxiliar));
  } catch (const ErrorConversion&) {
  }
}

// Integer division gives the three levels: account 430 yields group 4, subgroup 43 and account
// 430. Each name comes from the level's own file or, failing that, from the official chart, so a
// level not yet created is accepted if it is an official one.
void TF74::Barra1DespuesdeLeer() {
  const qint64 cuenta = static_cast<qint64>(Codigo->Valor().toLongLong()) / Escala(ParametrosActual().DigitosAuxiliar);
  const int codigos[3] = {static_cast<int>(cuenta / 100), static_cast<int>(cuenta / 10), static_cast<int>(cuenta)};
  TEntrada* niveles[3] = {Grupo, Subgrupo, Cuenta};
  TEntrada* nombres[3] = {NombreGrupo, NombreSubgrupo, NombreCuenta};
  for (int n = 1; n <= 3; ++n) {
    niveles[n - 1]->setVe(codigos[n - 1]);
    QString nombre;
    if (!NombreNivel1990(n, codigos[n - 1], nombre) && !NombreOficial1990(n, codigos[n - 1], nombre)) {
      MensajeAviso(MensajeNivelNoCreado(n));
      // With no name from either source the code is refused: the bar is reset, focus returns to
      // the code and the deeper levels are not looked at.
      Barra1->Inicializar(false, false);
      Codigo->Foco();
      return;
    }
    nombres[n - 1]->setText(nombre);
  }
}

// Relies on the level values set by Barra1DespuesdeLeer. Going from group to account creates each
// parent before its children, and a failed insertion throws, leaving the deeper levels untried.
void TF74::Barra1OtrosProcesos() {
  CrearNivelOficial(1, Grupo->Ve());
  CrearNivelOficial(2, Subgrupo->Ve());
  CrearNivelOficial(3, Cuenta->Ve());
}

void TF74::Barra1Funcion(int Funcion) {
  if (Funcion == 5) GenerarCuentasAuxiliares();
}

void TF74::GenerarCuentasAuxiliares() {
  const int digitosPlan = ParametrosActual().DigitosPlan;
  const int digitosAuxiliar = ParametrosActual().DigitosAuxiliar;
  // Drops the digits a subaccount has beyond an auxiliary code. With 10 and 6 digits the divisor
  // is 10000, so 4300001234 becomes 430000; it stays 1 if the auxiliary length is not the shorter.
  qint64 divisor = 1;
  for (int i = digitosAuxiliar; i < digitosPlan; ++i) divisor *= 10;
  AbrirMensajeProceso(QStringLiteral("Generando Cuentas Auxiliares"), false);
  try {
    for (const TFilaDatos& s : LeerFilasFichero(5, QStringLiteral("COD"), 0, TCadenaFiltro())) {
      const QString codigo = s.value(QStringLiteral("COD")).toString().trimmed();
      const QString nombre = s.value(QStringLiteral("NOM")).toString().trimmed();
      ActualizarMensajeProceso(codigo + ' ' + nombre);
      const qint64 auxiliar = codigo.toLongLong() / divisor;
      const QString clave = QString::number(auxiliar);
      ModificarRegistroExistente(5, codigo, QStringLiteral("CTAAUX"), clave);
      // Many subaccounts can share one auxiliary code, so the result is not checked and the fields
      // below are written whether or not this call added the record.
      InsertarRegistro(39, clave);
      const int cta = s.value(QStringLiteral("CTA")).toInt();
      ModificarRegistroExistente(39, clave, QStringLiteral("GRU,SUB,CTA"),
                        s.value(QStringLiteral("GRU")).toString() + kSep + s.value(QStringLiteral("SUB")).toString() +
                            kSep + QString::number(cta));
      QVariant actual;
      // Positions file 39 on the record so that LeerCampo reads its name. Only an empty name is
      // filled, with that of the account, so names already entered survive a new run.
      if (LocalizarRegistro(39, auxiliar)) {
        QString nom;
        LeerCampo(39, QStringLiteral("NOM"), actual);
        if (actual.toString().trimmed().isEmpty() && NombreNivel1990(3, cta, nom))
          ModificarRegistroExistente(39, clave, QStringLiteral("NOM"), nom);
      }
    }
  } catch (const std::exception& e) {
    // The progress message is closed before the warning, and the return skips the grid refresh.
    CerrarMensajeProceso();
    MensajeAviso(MensajeExcepcion(e));
    return;
  }
  CerrarMensajeProceso();
  Barra1->ActualizarGrid();
}
