#include "filing/FormularioAnexoMemoria.h"

#include <QEvent>
#include <QLabel>
#include <QTabWidget>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/Descargas.h"
#include "app/InformesRave.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Importes.h"
#include "filing/CamposEmision.h"
#include "filing/data/AnexoMemoria.h"
#include "filing/data/DatosCierre.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

const QString kMarca = QStringLiteral("*");

QStringList Botones(const TDescripcionAnexo& d, bool Mayusculas) {
  QStringList f{Mayusculas ? QStringLiteral("Diskette*Grabar Documento") : QStringLiteral("Diskette*Grabar documento"),
                Mayusculas ? QStringLiteral("Borrado*Borrar Documento") : QStringLiteral("Borrado*Borrar documento"),
                QStringLiteral("BAR6*Generar documento")};
  // The configuration on function 9.
  f << QStringList(5, QStringLiteral("*"))
    << (d.Paso != 0 ? QStringLiteral("BAR40*Acceso a Configuración") : QStringLiteral("*"));
  return BotonesFunciones(f, QStringLiteral("*"));
}

QString Digitos(int n) { return QString::number(n); }

}  // namespace

TFormularioAnexoMemoria::TFormularioAnexoMemoria(const TDescripcionAnexo& Descripcion, QWidget* Propietario)
    : TFormulario(Propietario), descripcion_(Descripcion) {
  setObjectName(QStringLiteral("F%1").arg(Descripcion.Pantalla));
  setTag(Descripcion.Pantalla);
  setWindowTitle(Descripcion.Titulo);
  resize(1000, 640);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CampoPeriodoEmision(this, 44, QStringLiteral("Periodo contable"), 120);
  FormatoCuentas = new TEntrada(this, this,
                                {.Name = QStringLiteral("FormatoCuentas"), .Left = 8, .Top = 72, .Barra = 1,
                                 .TipoEntrada = TeOpciones, .Tipo = Entero,
                                 .Titulo = QStringLiteral("Formato cuentas"), .TituloEsp = 120, .ComboWidth = 190,
                                 .Items = {QStringLiteral("Formato PYMES"), QStringLiteral("Formato Abreviado")},
                                 .Enabled = false});
  FormatoCuentas->setToolTip(QStringLiteral("Formato de cuentas"));
  EjercicioAnterior = new TEntrada(this, this,
                                   {.Name = QStringLiteral("EjercicioAnterior"), .Left = 560, .Top = 72, .Barra = 1,
                                    .TipoEntrada = TeCheck, .Titulo = QStringLiteral("Visualizar ejercicio anterior"),
                                    .TituloEsp = 220});
  Cuaderno = new QTabWidget(this);
  Cuaderno->setObjectName(QStringLiteral("Cuaderno"));
  Cuaderno->setGeometry(4, 102, width() - 8, height() - 106);

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = Botones(Descripcion, Descripcion.TextosMayusculas),
                   .CampoFoco = Periodo,
                   .Construir = true});
  Periodo->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };

  // FormCreate.
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  PrimerPaso = false;
  Documento = Descripcion.Documento;
}

TFormularioAnexoMemoria::~TFormularioAnexoMemoria() = default;

QWidget* TFormularioAnexoMemoria::AnadirPagina(const QString& Pestana, const QString& Encabezado,
                                               const QString& Nombre) {
  auto* p = new QWidget();
  p->setObjectName(Nombre.isEmpty() ? QStringLiteral("Pagina%1").arg(Cuaderno->count() + 1) : Nombre);
  Cuaderno->addTab(p, Pestana);
  if (!Encabezado.isEmpty()) {
    QLabel* e = Rotulo(p, Encabezado, 8, 6, 0, true);
    e->setObjectName(p->objectName() + QStringLiteral("Encabezado"));
  }
  return p;
}

QWidget* TFormularioAnexoMemoria::PanelUnico() {
  Cuaderno->hide();
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel"));
  panel->setGeometry(Cuaderno->geometry());
  return panel;
}

QLabel* TFormularioAnexoMemoria::Rotulo(QWidget* Padre, const QString& Texto, int x, int y, int Ancho, bool Negrita) {
  auto* l = new QLabel(Texto, Padre);
  if (Negrita) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  if (Ancho > 0) {
    l->setWordWrap(true);
    l->setFixedWidth(Ancho);
    l->setFixedHeight(l->heightForWidth(Ancho));
  } else {
    l->adjustSize();
  }
  l->move(x, y);
  return l;
}

TEntrada* TFormularioAnexoMemoria::NuevaCasilla(QWidget* Padre, int Numero, int x, int y, bool Total, int Ancho) {
  auto* c = new TEntrada(this, Padre,
                         {.Name = NombreCasillaAnexo(Numero, descripcion_.Digitos), .Left = x, .Top = y, .Barra = 1,
                          .Tipo = TEntradaTipo::Importe, .LongitudEdit = 15, .Titulo = QString(), .TituloEsp = 0,
                          .EdicionWidth = Ancho - 4, .Enabled = !Total});
  c->setValor(0.0);
  return c;
}

QList<TEntrada*> TFormularioAnexoMemoria::Casillas() const {
  QList<TEntrada*> r;
  for (TComponente* k : Components()) {
    auto* c = dynamic_cast<TEntrada*>(k);
    if (c && c->objectName().startsWith(QLatin1String("Cas"))) r << c;
  }
  return r;
}

TEntrada* TFormularioAnexoMemoria::Casilla(int Numero) const {
  return dynamic_cast<TEntrada*>(FindComponent(NombreCasillaAnexo(Numero, descripcion_.Digitos)));
}

double TFormularioAnexoMemoria::Importe(int Numero) const {
  const TEntrada* c = Casilla(Numero);
  return c ? c->Valor().toDouble() : 0.0;
}

void TFormularioAnexoMemoria::setImporte(int Numero, double Valor) {
  if (TEntrada* c = Casilla(Numero)) c->setValor(Valor);
}

double TFormularioAnexoMemoria::Suma(std::initializer_list<int> Numeros) const {
  double s = 0;
  for (int n : Numeros) s = RedondearImporte(n < 0 ? s - Importe(-n) : s + Importe(n));
  return s;
}

void TFormularioAnexoMemoria::TFila::Mostrar(bool Visible) {
  Rotulo->setVisible(Visible);
  for (TEntrada* c : Casillas) c->setVisible(Visible);
}

void TFormularioAnexoMemoria::TFila::Colocar(int y) {
  Rotulo->move(Rotulo->x(), y + 3);
  for (TEntrada* c : Casillas) c->move(c->x(), y);
}

void TFormularioAnexoMemoria::SumarCategorias(int Base, int Filas) {
  for (int c = 0; c < 3; ++c) {
    const int b = Base + 10 * c;
    double s = 0;
    for (int r = 1; r < Filas; ++r) s = RedondearImporte(s + Importe(b + r));
    setImporte(b + Filas, s);
  }
  for (int r = 1; r <= Filas; ++r) setImporte(Base + 30 + r, Suma({Base + r, Base + 10 + r, Base + 20 + r}));
}

bool TFormularioAnexoMemoria::ModoContable() const {
  const TAplicacion* a = ObtenerAplicacion();
  return ProgramaContable(a ? a->Aplicacion : QString(), DatosPrincipal().TipoInstalacion);
}

bool TFormularioAnexoMemoria::event(QEvent* Evento) {
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && Activada()) Activar();
  return r;
}

void TFormularioAnexoMemoria::Activar() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
}

void TFormularioAnexoMemoria::PrimeraVez() {
  Activar();
  if (PrimerPaso) return;
  if (descripcion_.Paso != 0 && !ModoContable()) Barra1->DesactivarIcono(9);
  const QString anterior = ParametrosActual().PeriodoAnterior.trimmed();
  Periodo->setValor(anterior);
  if (!anterior.isEmpty()) PeriodoSalidaconCambio();
  PrimerPaso = true;
}

void TFormularioAnexoMemoria::PeriodoSalidaconCambio() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty()) return;
  // A code that names no period is an empty period: nothing changes, so
  // that the year and the format never come from another period.
  if (!LeerPeriodo(codigo)) return;
  const TParametrosActual& p = ParametrosActual();
  TipoCuentas = FormatoAnexo(FormatoCierreAnexo(codigo), p.FormatoLibros, p.TipoPlan);
  FormatoCuentas->setValor(TipoCuentas);
  OrganizarFormato();
  const TPeriodosLeidos& periodo = PeriodoActual();
  AnoEjercicio = periodo.AnoInicial;
  PeriodoAnt = periodo.PeriodoAnterior.trimmed();
  BDAnterior = periodo.BDAnterior.trimmed();
  if (!PeriodoAbierto()) return;
  if (TDocumentoAnexo::Existe(codigo, Documento)) {
    LimpiarCasillas();
    LeerDocumento();
    Barra1->ActivarIcono(2);
  } else {
    LimpiarCasillas();
    if (descripcion_.Calcula && (descripcion_.CalculaSiempre || ModoContable())) CalcularDocumento();
    Barra1->DesactivarIcono(2);
  }
  if (AnoEjercicio >= 2009) {
    EjercicioAnterior->setText(kMarca);
    EjercicioAnterior->setVisible(false);
  } else {
    EjercicioAnterior->setVisible(true);
    EjercicioAnterior->setText(QString());
  }
  Cuaderno->setCurrentIndex(0);
  const QList<TEntrada*> c = Casillas();
  if (!c.isEmpty()) c.first()->Foco();
}

void TFormularioAnexoMemoria::LimpiarCasillas() {
  for (TEntrada* c : Casillas()) c->setValor(0.0);
}

void TFormularioAnexoMemoria::LeerDocumento() {
  const QMap<int, double> filas = TDocumentoAnexo::Leer(Periodo->Valor().toString().trimmed(), Documento);
  // A stored box the screen does not have is left out.
  for (auto it = filas.cbegin(); it != filas.cend(); ++it) setImporte(it.key(), it.value());
}

void TFormularioAnexoMemoria::BorrarDocumento() {
  TDocumentoAnexo::Borrar(Periodo->Valor().toString().trimmed(), Documento);
}

QList<QPair<int, double>> TFormularioAnexoMemoria::CasillasGrabar() const {
  QList<QPair<int, double>> r;
  for (const TEntrada* c : Casillas())
    r << qMakePair(CasillaAnexo(c->objectName(), descripcion_.Digitos), c->Valor().toDouble());
  return r;
}

QList<TPaginaAnexo> TFormularioAnexoMemoria::PaginasImprimir(bool) const { return descripcion_.Paginas; }

bool TFormularioAnexoMemoria::GrabarDocumento() {
  QString error;
  bool ok = false;
  {
    TVentanaProceso proceso(QStringLiteral("Grabando documento"), false);
    ok = TDocumentoAnexo::Grabar(Periodo->Valor().toString().trimmed(), Documento, CasillasGrabar(), error);
  }
  // The engine's own words; the old document stays whole.
  if (!ok) MensajeAviso(error);
  return ok;
}

void TFormularioAnexoMemoria::Barra1Funcion(int Funcion) {
  const bool vacio = Periodo->Valor().toString().trimmed().isEmpty();
  const auto vaciar = [this] {
    LimpiarCasillas();
    Periodo->setValor(QString());
    Periodo->Foco();
  };
  switch (Funcion) {
    case 1:
      if (vacio || !GrabarDocumento()) return;
      vaciar();
      return;
    case 2:
      if (vacio) return;
      if (!Confirmar(QStringLiteral("Confirme que desea eliminar el documento"), QString(), false)) return;
      try {
        BorrarDocumento();
      } catch (const ErrorPrograma& e) {
        MensajeAviso(e.Mensaje());
        return;
      }
      vaciar();
      return;
    case 3:
      if (vacio) return;
      if (DatosPrincipal().AnoCuentas < AnoEjercicio) {
        MensajeAviso(QStringLiteral("El programa no está actualizado para emitir el Depósito de Cuentas"),
                     QStringLiteral("del ejercicio ") + Digitos(AnoEjercicio));
        return;
      }
      if (!GrabarDocumento()) return;
      ImprimirDocumento();
      vaciar();
      return;
    case 9: {
      if (descripcion_.Paso == 0 || !ModoContable()) return;
      Periodo->setValor(QString());
      for (TEntrada* c : Casillas())
        for (const QString& prefijo : descripcion_.PrefijosDefinicion)
          if (c->objectName().startsWith(prefijo)) c->setValor(0.0);
      TPasoPantalla paso;
      paso.NumeroPaso = descripcion_.Paso;
      if (TAplicacion* a = ObtenerAplicacion()) a->EntrarenOpcion(104, paso);
      return;
    }
    default:
      return;
  }
}

bool TFormularioAnexoMemoria::ImprimeAnterior() const {
  return !descripcion_.SinAnterior && EjercicioAnterior->Text().trimmed() == kMarca && !PeriodoAnt.isEmpty();
}

void TFormularioAnexoMemoria::ImprimirDocumento() {
  const TPaqueteAnexo paquete = PaqueteAnexo(AnoEjercicio, FormatoCuentas->Valor().toInt());
  TAplicacion* a = ObtenerAplicacion();
  const QString carpeta = (a ? a->DiscoPrograma + a->RutaRaiz : QString()) + QStringLiteral("\\ZIDUDU\\CUENTAS\\") +
                          paquete.Ano + QStringLiteral("\\") + paquete.Carpeta + QStringLiteral("\\");
  if (!ComprobarDescarga(paquete.Paquete)) {
    MensajeAviso(QStringLiteral("Faltan ficheros auxiliares para listar el modelo"),
                 QStringLiteral("Debe estar conectado a Internet para descargarlos"));
    return;
  }
  QMap<int, double> importes;
  for (const auto& [casilla, importe] : CasillasGrabar()) importes.insert(casilla, importe);
  QMap<QString, QString> textos = TextosCasillasAnexo(importes, descripcion_.Digitos, false);
  const bool anterior = ImprimeAnterior();
  if (anterior && a) {
    const QMap<QString, QString> previos = TextosCasillasAnexo(
        TDocumentoAnexo::LeerAnterior(*a, PeriodoAnt, Documento, BDAnterior), descripcion_.Digitos, true);
    for (auto it = previos.cbegin(); it != previos.cend(); ++it) textos.insert(it.key(), it.value());
  }
  const QString informe = paquete.Paquete + QStringLiteral(",") + descripcion_.Informe;
  const TParametrosActual& p = ParametrosActual();
  const QStringList nombre = DividirTexto(p.Nombre, 25, 2);
  QStringList paginas;
  {
    TVentanaProceso proceso(QStringLiteral("Generando documento"), false);
    ProcesarInformeRave(0, informe, QString());
    for (const TPaginaAnexo& pagina : PaginasImprimir(anterior)) {
      // The page's picture carries the page's number.
      const QString numero = pagina.Pagina.mid(6);
      paginas << pagina.Pagina;
      ProcesarInformeRave(0, informe, pagina.Pagina);
      ProcesarInformeRave(2, QStringLiteral("Fondo"),
                          carpeta + descripcion_.Fondo + (descripcion_.FondoPorPagina ? numero : QString()) +
                              QStringLiteral(".JPG"));
      ProcesarInformeRave(7, QStringLiteral("Eti"), QString());
      const auto ano = [this](const QString& Nombre, int Valor) {
        const int operacion = descripcion_.AnosPorPrefijo ? 7 : descripcion_.AnosConAviso ? 1 : 16;
        ProcesarInformeRave(operacion, Nombre, Digitos(Valor));
      };
      for (int k = pagina.Ano.Desde; k <= pagina.Ano.Hasta; ++k)
        ano(QStringLiteral("EtiAno") + Digitos(k), AnoEjercicio);
      for (int k = pagina.AnteriorSiempre.Desde; k <= pagina.AnteriorSiempre.Hasta; ++k)
        ano(QStringLiteral("EtiAnoAnt") + Digitos(k), AnoEjercicio - 1);
      if (anterior)
        for (int k = pagina.Anterior.Desde; k <= pagina.Anterior.Hasta; ++k)
          ano(QStringLiteral("EtiAnoAnt") + Digitos(k), AnoEjercicio - 1);
      ProcesarInformeRave(1, QStringLiteral("EtiNif"), p.CIF);
      ProcesarInformeRave(1, QStringLiteral("EtiNombre1"), nombre.value(0));
      ProcesarInformeRave(1, QStringLiteral("EtiNombre2"), nombre.value(1));
      // Each page shows the boxes it has; the others are skipped.
      for (auto it = textos.cbegin(); it != textos.cend(); ++it) ProcesarInformeRave(16, it.key(), it.value());
    }
  }
  const QString titulo = descripcion_.TituloPdf + Digitos(AnoEjercicio);
  ProcesarInformeRave(4, descripcion_.Informe,
                      paginas.join(QLatin1Char(',')) + QStringLiteral(";") + p.EMail + QStringLiteral(";") + titulo +
                          QStringLiteral(";") + titulo + QStringLiteral(";") + descripcion_.NombrePdf +
                          Digitos(AnoEjercicio));
}
