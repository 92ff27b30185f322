#include "tax/PantallasModelos.h"

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "common/CodigosIdentificacion.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "data/Referencias.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"

QStringList BotonesModelo(const QStringList& Claves, const QStringList& Iconos) {
  return DescripcionBotones(Claves, Iconos);
}

PropiedadesBarra ConClavesBarra(PropiedadesBarra p, const QList<TControlDatos*>& Claves) {
  TControlDatos** campos[] = {&p.CampoClavePrimera, &p.CampoClaveSegunda, &p.CampoClaveTercera, &p.CampoClaveCuarta};
  for (int i = 0; i < Claves.size() && i < 4; ++i) *campos[i] = Claves[i];
  return p;
}

void AplicarBarraModelo(TBarra* Barra, int Fichero, const QStringList& Botones, const QList<TControlDatos*>& Claves,
                        TControlDatos* Foco, TBarra* Lineas) {
  Barra->Aplicar(ConClavesBarra({.Name = QStringLiteral("Barra1"), .Fichero = Fichero, .Botones = Botones,
                                 .BarraRelacionada1 = Lineas, .CampoFoco = Foco, .Construir = true},
                                Claves));
}

TClaveModelo ClaveModelo(const TEntrada* Ejercicio, const TEntrada* Periodo, const TEntrada* TipoDeclaracion) {
  return {Ejercicio->Valor().toInt(), Periodo->Valor().toInt(), qMax(1, TipoDeclaracion->Valor().toInt())};
}

bool ConfirmarRecalculoModelo(const TBarra* Barra1) {
  if (Barra1->Insertar) return false;
  return Confirmar(QStringLiteral("Confirme que desea recalcular el modelo"),
                   QStringLiteral("Se borrará el modelo grabado"), false);
}

void BorradorSoloEnListados(TBarra* Barra1) {
  Barra1->OnFuncionSinBoton = [](QObject*, int Funcion) {
    if (Funcion == 7)
      MensajeAviso(QStringLiteral("El borrador del modelo se obtiene en Listados"),
                   QStringLiteral("opción Borrador del modelo"));
  };
}

QStringList CabeceraLineasRetencion() {
  return {QStringLiteral("{1}1{4}LIN{5}Línea{7}1{9}2"), QStringLiteral("{1}1{4}NIF{5}N.I.F.{7}100{9}1"),
          QStringLiteral("{1}1{4}NOM{5}Nombre{7}200{9}1"), QStringLiteral("{1}1{4}MOD{5}Modalidad{7}520{8}7{9}6"),
          QStringLiteral("{1}1{4}BAS{5}Base{7}590{9}14{25}*"), QStringLiteral("{1}1{4}PORRET{5}%{7}650{9}3"),
          QStringLiteral("{1}1{4}RET{5}Retención{7}750{9}14{25}*"),
          QStringLiteral("{1}1{4}DEV{5}Devengo{7}970{8}99{9}2")};
}

bool MostrarAvisoModelo(const QStringList& Mensaje) {
  if (Mensaje.isEmpty()) return false;
  MensajeAviso(Mensaje.value(0), Mensaje.value(1));
  return true;
}

QStringList BotonesLineasModelo() {
  return BotonesModelo({QStringLiteral("0*"), QStringLiteral("1*Borrar línea"), QStringLiteral("0*"),
                        QStringLiteral("2*Nueva línea")},
                       {QStringLiteral("Borrado*Borrar línea"), QStringLiteral("Nuevo*Nueva línea")});
}

QStringList BotonesListadosModelo() {
  return BotonesModelo({QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")},
                       {QStringLiteral("BAR5*Listado por Pantalla"), QStringLiteral("BAR4*Listado por Impresora"),
                        QStringLiteral("BAR6*Generación de Fichero PDF"),
                        QStringLiteral("BAR17*Generación de Fichero Excel"),
                        QStringLiteral("BAR29*Envío por Correo Electrónico")});
}

QStringList BotonesResumenModelo(int Modelo) {
  const QString modelo = QStringLiteral("Modelo ") + QString::number(Modelo);
  return BotonesModelo({QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("9*"), QStringLiteral("3*")},
                       {QStringLiteral("Diskette*Grabar ") + modelo, QStringLiteral("Borrado*Borrar ") + modelo,
                        QStringLiteral("Nuevo*Nueva Introducción"), QString(),
                        QStringLiteral("Listado*Listado por impresora"),
                        QStringLiteral("BAR4*Generación de fichero PDF")});
}

QStringList BotonesPeriodoModelo() {
  return BotonesModelo({QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
                       {QStringLiteral("Diskette*Grabar modelo"), QStringLiteral("Borrado*Borrar modelo"),
                        QStringLiteral("Nuevo*Inicializar modelo"), QStringLiteral("Proceso*Recalcular modelo"),
                        QStringLiteral("Anterior*Periodo anterior"), QStringLiteral("Siguiente*Periodo siguiente")});
}

TPanelBarra* PanelOpcionesModelo(QWidget* Padre, const QString& Nombre, const QString& Titulo, int Icono,
                                 TTipoBarra Tipo, int Left) {
  auto* p = new TPanelBarra(Padre, Padre);
  p->setObjectName(Nombre);
  p->setTipoBarra(Tipo);
  p->setTitulo(Titulo);
  p->setNumIcono(Icono);
  p->ColocarElementos();
  p->move(Left, 64);
  return p;
}

TPanelesResumen PanelesResumenModelo(QWidget* Padre) {
  TPanelesResumen p;
  p.Certificados =
      PanelOpcionesModelo(Padre, QStringLiteral("PanelBarra1"), QStringLiteral("Certificados"), 277, tbSinBarra, 560);
  p.Listado =
      PanelOpcionesModelo(Padre, QStringLiteral("PanelBarra2"), QStringLiteral("Listado"), 380, tbListados, 690);
  p.Listado->NoPantalla = false;
  p.Listado->NoImpresora = false;
  p.Listado->NoPDF = false;
  p.Listado->NoMail = false;
  p.Listado->NoExcel = false;
  p.Fichero =
      PanelOpcionesModelo(Padre, QStringLiteral("PanelBarra3"), QStringLiteral("Fichero"), 133, tbSinBarra, 800);
  return p;
}

bool ComprobarCertificadosModelo(bool FaltaClave, bool Insertar) {
  if (FaltaClave) {
    MensajeAviso(QStringLiteral("Debe indicar el ejercicio y la empresa para generar certificados"));
    return false;
  }
  if (Insertar) {
    MensajeAviso(QStringLiteral("El modelo debe estar previamente grabado para generar certificados"));
    return false;
  }
  if (!ComprobarDescarga(QStringLiteral("CERTIF2"))) {
    MensajeAviso(QStringLiteral("Faltan ficheros auxiliares para listar el certificado"),
                 QStringLiteral("Debe estar conectado a Internet para descargarlos"));
    return false;
  }
  return true;
}

TPanelBarra* PanelSalidaModelo(QWidget* Padre, const QString& Nombre, const QString& Titulo, int Left, int Top,
                               int Alto) {
  auto* p = new TPanelBarra(Padre, Padre);
  p->setObjectName(Nombre);
  p->setTitulo(Titulo);
  p->setGeometry(Left, Top, 100, Alto);
  return p;
}

TPanelBarra* PanelListadosModelo(QWidget* Padre) {
  TPanelBarra* p = PanelSalidaModelo(Padre, QStringLiteral("PanelBarra1"), QStringLiteral("Listados"), 614);
  p->setTipoBarra(tbConfigurable);
  p->ActualizarOpcionConfigurable(1, 0, QStringLiteral("Borrador del modelo"));
  p->ActualizarOpcionConfigurable(2, 0, QStringLiteral("Listado de comprobación"));
  p->ActualizarOpcionConfigurable(3, 0, QStringLiteral("Resumen de declaraciones"));
  // The configurable kind resizes the panel to its title: back to its place.
  p->setGeometry(614, 122, 100, 40);
  return p;
}

TEntrada* CampoLineaModelo(TFormulario* Pantalla, QWidget* Pagina, int Barra, PropiedadesEntrada p) {
  p.Barra = Barra;
  p.TipodeBarra = Detalle;
  return new TEntrada(Pantalla, Pagina, p);
}

TEntrada* ClaveLineaModelo(TFormulario* Pantalla, QWidget* Pagina, int Barra, const char* Nombre, const char* Columna,
                           int Top) {
  return CampoLineaModelo(Pantalla, Pagina, Barra,
                          {.Name = QLatin1String(Nombre), .Left = 4, .Top = Top, .Field = QLatin1String(Columna),
                           .Tipo = Entero, .Titulo = QLatin1String(Columna), .Enabled = false, .Visible = false});
}

TEntrada* CampoEjercicioModelo(TFormulario* Pantalla, const QString& Nombre) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = Nombre, .Left = 8, .Top = 40, .Barra = 1,
                       .Field = QStringLiteral("ANO"), .Tipo = Entero, .LongitudEdit = 4, .Obligatorio = true,
                       .Titulo = QStringLiteral("Ejercicio"), .TituloEsp = 70, .EdicionWidth = 50});
}

TEntrada* CampoAnteriorModelo(TFormulario* Pantalla, const QString& Nombre, int Left, int Top) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = Nombre, .Left = Left, .Top = Top, .Barra = 1,
                       .Caracteres = QStringLiteral("0123456789"), .Field = QStringLiteral("DECANT"),
                       .LongitudEdit = 13, .Titulo = QStringLiteral("Nº declaración anterior"), .TituloEsp = 150,
                       .EdicionWidth = 120, .Visible = false});
}

TEntrada* CampoTipoDeclaracionModelo(TFormulario* Pantalla, int Left, const QString& Columna,
                                     const QStringList& Opciones) {
  const QStringList tipos = Opciones.isEmpty() ? QStringList{QStringLiteral("Declaración ordinaria"),
                                                             QStringLiteral("Declaración complementaria"),
                                                             QStringLiteral("Declaración sustitutiva")}
                                               : Opciones;
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = QStringLiteral("TipoDeclaracion"), .Left = Left, .Top = 40, .Barra = 1,
                       .TipoEntrada = TeOpciones, .Field = Columna, .Tipo = Entero, .Obligatorio = true,
                       .Titulo = QStringLiteral("Tipo de declaración"), .TituloEsp = 130, .ComboWidth = 200,
                       .Items = tipos});
}

TEntrada* CampoFechaEmisionModelo(TFormulario* Pantalla, int Left, int Top, bool Obligatorio, const QString& Columna,
                                  const QString& Titulo) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = QStringLiteral("Fecha"), .Left = Left, .Top = Top, .Barra = 1, .Field = Columna,
                       .Tipo = TEntradaTipo::Fecha, .Obligatorio = Obligatorio, .Titulo = Titulo, .TituloEsp = 95,
                       .EdicionWidth = 90});
}

void AplicarBarraLineasModelo(TBarra* Barra, TBarra* Principal, int Fichero, TTabla* Tabla, TEntrada* Ejercicio,
                              TEntrada* Tipo, TEntrada* Linea, TEntrada* Foco) {
  Barra->Aplicar({.Name = QStringLiteral("Barra2"),
                  .Fichero = Fichero,
                  .Botones = BotonesLineasModelo(),
                  .TipoBarra = Detalle1,
                  .BarraRelacionada1 = Principal,
                  .Grid = Tabla,
                  .CampoClavePrimera = Ejercicio,
                  .CampoClaveSegunda = Tipo,
                  .CampoClaveTercera = Linea,
                  .CampoFoco = Foco,
                  .Ultimo = true,
                  .Construir = true});
}

QString TextoTipoDeclaracion(int Tipo) {
  static const char* const tipos[] = {"Declaración normal", "Declaración complementaria", "Declaración sustitutiva"};
  return Tipo >= 1 && Tipo <= 3 ? QString::fromUtf8(tipos[Tipo - 1]) : QString();
}

bool ConfirmarCalculoModelo(int Modelo, int TipoDeclaracion, const QString& Pregunta) {
  if (TipoDeclaracion == 2) {
    MensajeAviso(QStringLiteral("No existe declaración complementaria del periodo"),
                 QStringLiteral("Deberá introducir los datos manualmente"));
    return false;
  }
  return Confirmar(QStringLiteral("El modelo ") + QString::number(Modelo) + QStringLiteral(" no está calculado"),
                   Pregunta, true);
}

bool GrabarConMarca(TBarra* Barra, bool& Marca) {
  Marca = true;
  struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{Marca};
  return Barra->Grabacion();
}

void ComprobarAnoDevengo(TEntrada* AnoDevengo, int Ejercicio) {
  const int ano = AnoDevengo->Valor().toInt();
  if (ano != 0 && ano == Ejercicio) {
    MensajeAviso(QStringLiteral("No se debe indicar el año cuando coincide con el ejercicio de la declaración"));
    AnoDevengo->setValor(0);
  }
}

QStringList OpcionesPeriodoModelo(bool Mensual) {
  QStringList periodos;
  if (Mensual) {
    for (int m = 1; m <= 12; ++m)
      periodos << QStringLiteral("%1 - %2").arg(m, 2, 10, QLatin1Char('0')).arg(NombreMes(m, false));
  } else {
    for (int q = 1; q <= 4; ++q) periodos << QStringLiteral("%1T - Trimestre %1").arg(q);
  }
  return periodos;
}

QStringList OpcionesPeriodoLote() {
  return {QStringLiteral("1T - Primer trimestre"), QStringLiteral("2T - Segundo trimestre"),
          QStringLiteral("3T - Tercer trimestre"),  QStringLiteral("4T - Cuarto trimestre"),
          QStringLiteral("-----------"),           QStringLiteral("01 - Enero"),
          QStringLiteral("02 - Febrero"),          QStringLiteral("03 - Marzo"),
          QStringLiteral("04 - Abril"),            QStringLiteral("05 - Mayo"),
          QStringLiteral("06 - Junio"),            QStringLiteral("07 - Julio"),
          QStringLiteral("08 - Agosto"),           QStringLiteral("09 - Septiembre"),
          QStringLiteral("10 - Octubre"),          QStringLiteral("11 - Noviembre"),
          QStringLiteral("12 - Diciembre")};
}

TEntrada* CampoPeriodoModelo(TFormulario* Pantalla) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = QStringLiteral("Periodo"), .Left = 150, .Top = 40, .Barra = 1,
                       .TipoEntrada = TeOpciones, .Field = QStringLiteral("PER"), .Tipo = Entero,
                       .Obligatorio = true, .Titulo = QStringLiteral("Periodo"), .TituloEsp = 60,
                       .ComboWidth = 150});
}

TEntrada* CampoTipoPeriodoModelo(TFormulario* Pantalla) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = QStringLiteral("TipoDeclaracion"), .Left = 380, .Top = 40, .Barra = 1,
                       .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPDEC"), .Tipo = Entero,
                       .Titulo = QStringLiteral("Tipo declaración"), .TituloEsp = 110, .ComboWidth = 150,
                       .Items = {QStringLiteral("Ordinaria"), QStringLiteral("Complementaria")}});
}

TEntrada* CampoNRCModelo(TFormulario* Pantalla) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = QStringLiteral("NRC"), .Left = 330, .Top = 68, .Barra = 1, .Field = QStringLiteral("NRC"),
                       .LongitudEdit = 22, .Mayusculas = true, .Titulo = QStringLiteral("N.R.C."), .TituloEsp = 50,
                       .EdicionWidth = 200});
}

TEntradaConsulta* CampoBancoModelo(TFormulario* Pantalla, int AnchoCodigo) {
  return new TEntradaConsulta(Pantalla, Pantalla,
                              {.Name = QStringLiteral("Banco"), .Left = 8, .Top = 96, .Barra = 1, .NoGrabar = true,
                               .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("SAL"),
                               .CamposGrid = QStringLiteral("COD(%1/Código),NOM(400/Entidad)").arg(AnchoCodigo),
                               .NoInicializar = true, .Tipo = ecEntero, .LongitudEdit = 2,
                               .Titulo = QStringLiteral("Cuenta de cargo"), .TituloEsp = 130});
}

TCamposPago CamposPagoModelo(TFormulario* Pantalla) {
  auto oculto = [Pantalla](const QString& Nombre, const QString& Columna, TEntradaTipo Clase, int Longitud) {
    return new TEntrada(Pantalla, Pantalla,
                        {.Name = Nombre, .Left = 700, .Top = 40, .Barra = 1, .Field = Columna, .Tipo = Clase,
                         .LongitudEdit = Longitud, .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 40,
                         .Enabled = false, .Visible = false});
  };
  TCamposPago c;
  c.IBAN = oculto(QStringLiteral("IBAN"), QStringLiteral("IBAN"), TEntradaTipo::Texto, 34);
  c.FechaEmision = oculto(QStringLiteral("FechaEmision"), QStringLiteral("FECEMI"), Fecha, 10);
  c.EjercicioContable = oculto(QStringLiteral("EjercicioContable"), QStringLiteral("EJECON"), TEntradaTipo::Texto, 5);
  c.Serie = oculto(QStringLiteral("Serie"), QStringLiteral("SER"), TEntradaTipo::Texto, 5);
  c.Documento = oculto(QStringLiteral("Documento"), QStringLiteral("DOC"), Entero, 5);
  return c;
}

TClientDataSet* AbrirBancosModelo(const QString& Nombre, TEntradaConsulta* Banco, int& NumFichero) {
  TClientDataSet* bancos = CrearTablaMemoria(Nombre, QStringLiteral("I_COD*,S150_NOM,S150_SAL,S23_CCC,S34_IBAN"));
  bancos->CreateDataSet();
  if (TAplicacion* a = ObtenerAplicacion(); a && !a->AbrirFicheroClientDataSet(bancos, NumFichero)) {
    Banco->FicheroDataSet = bancos;
    Banco->FicheroSalida = NumFichero;
  } else {
    NumFichero = 0;
  }
  return bancos;
}

void CerrarBancosModelo(TClientDataSet*& Bancos, TEntradaConsulta* Banco, int NumFichero) {
  if (!Bancos) return;
  Banco->FicheroDataSet = nullptr;
  if (TAplicacion* a = ObtenerAplicacion(); a && NumFichero != 0)
    a->CerrarFicheroClientDataSet(Bancos, NumFichero);
  else
    delete Bancos;
  Bancos = nullptr;
}

void AnadirCuentaHacienda(TClientDataSet* Bancos) {
  const QString iban = DatosEmpresaActual().IBANHacienda.trimmed();
  if (iban.isEmpty() || !Bancos) return;
  const QString plano = CCCaIBAN(iban, false);
  QString entidad;
  NombreBanco(plano.mid(4, 4).toInt(), entidad);
  const QString texto = CCCaIBAN(plano, true) + QLatin1Char(' ') + entidad;
  Bancos->Append();
  Bancos->FieldByName(QStringLiteral("COD"))->setAsInteger(1);
  Bancos->FieldByName(QStringLiteral("NOM"))->setAsString(texto);
  Bancos->FieldByName(QStringLiteral("SAL"))->setAsString(texto);
  Bancos->FieldByName(QStringLiteral("CCC"))->setAsString(IBANaCCC(plano, true));
  Bancos->FieldByName(QStringLiteral("IBAN"))->setAsString(plano);
  Bancos->Post();
}

void RechazarNRC(TEntrada* NRC) {
  MensajeAviso(QStringLiteral("Sólo es necesario el código N.R.C. para envíos de fichero con"),
               QStringLiteral("modalidad de pago 'Adeudo en cuenta'"));
  NRC->setText(QString());
}

QString TFilaLineasModelo::Texto(const char* Columna) const {
  return FFichero->FieldByName(QString::fromLatin1(Columna))->AsString().trimmed();
}

int TFilaLineasModelo::Entero(const char* Columna) const {
  return static_cast<int>(FFichero->FieldByName(QString::fromLatin1(Columna))->AsInteger());
}

double TFilaLineasModelo::Real(const char* Columna) const { return Real(QString::fromLatin1(Columna)); }

double TFilaLineasModelo::Real(const QString& Columna) const { return FFichero->FieldByName(Columna)->AsFloat(); }

void RecorrerFilasModelo(TClientDataSet* Fichero, const std::function<void(const TFilaLineasModelo&)>& Fila) {
  if (!Fichero || !Fichero->Active()) return;
  const TFilaLineasModelo fila(Fichero);
  for (Fichero->First(); !Fichero->Eof(); Fichero->Next()) Fila(fila);
}

void RecorrerLineasModelo(const TBarra* Barra, const std::function<void(const TFilaLineasModelo&)>& Fila) {
  RecorrerFilasModelo(Barra->FicheroDetalle(1), Fila);
}
