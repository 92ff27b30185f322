#include "admin/P91B.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

#include "accounting/ParametrosEmpresa.h"
#include "admin/P91.h"
#include "app/Aplicacion.h"
#include "app/ValoresConfigurados.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "common/ProgramasExternos.h"
#include "controls/Entrada.h"
#include "controls/Memoria.h"
#include "controls/Teclas.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "data/ModificarRegistros.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

const QStringList kRegistro = {QStringLiteral("RegistroMercantil"), QStringLiteral("Tomo"), QStringLiteral("Folio"),
                               QStringLiteral("Hoja"), QStringLiteral("FormaAdministracion")};
const QStringList kDel91 = kRegistro + QStringList{QStringLiteral("Certificacion"), QStringLiteral("Memoria"),
                                                   QStringLiteral("ObjetoSocial")};
const QString kSep = QString(QChar(0x00FF));

QString Raiz(const QString& Disco, const QString& Ruta) { return RutaPlataforma(Disco + Ruta); }

}  // namespace

QString PlantillaDefecto(bool EsMemoria, int TipoCuentas) {
  const bool abreviado = TipoCuentas == 2;
  const QString carpeta =
      abreviado ? QStringLiteral("ZIDUDU/CUENTAS/2010/ABREVIADO/") : QStringLiteral("ZIDUDU/CUENTAS/2010/PYME/");
  const QString fichero = EsMemoria ? (abreviado ? QStringLiteral("MEMORIAA.DOC") : QStringLiteral("MEMORIAP.DOC"))
                                    : (abreviado ? QStringLiteral("CERTIFAB.DOC") : QStringLiteral("CERTIFPB.DOC"));
  return carpeta + fichero;
}

QString PlantillaPropia(const QString& Nombre) {
  static const QRegularExpression valido(QStringLiteral("^[A-Z0-9]{1,8}$"));
  const QString n = Nombre.trimmed().toUpper();
  if (!valido.match(n).hasMatch()) return QString();
  return QStringLiteral("DUVURO/DATOS/") + n + QStringLiteral(".DOC");
}

TF91B::TF91B(TFormulario* Duena) : TSubFormulario(Duena) {
  setObjectName(QStringLiteral("F91B"));
  setWindowTitle(QStringLiteral("Datos Depósito de Cuentas"));
  resize(560, 470);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  GrupoRegistro = new QGroupBox(QStringLiteral("Datos de la inscripción en el registro"), this);
  GrupoRegistro->setObjectName(QStringLiteral("GrupoRegistro"));
  GrupoRegistro->setGeometry(8, 8, 544, 150);
  RegistroMercantil = new TEntradaConsulta(
      this, GrupoRegistro,
      {.Name = QStringLiteral("RegistroMercantil"), .Left = 10, .Top = 22, .Barra = 1,
       .FicheroSalida = 919, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Provincia)"),
       .SQLGrid = TCadenaFiltro{Igual(QStringLiteral("TIP"), 5)}, .NoExiste = true, .Tipo = ecEntero,
       .LongitudEdit = 3, .Titulo = QStringLiteral("Registro Mercantil"), .TituloEsp = 160, .WidthEntrada = 40,
       .WidthSalida = 250});
  Tomo = new TEntrada(this, GrupoRegistro,
                      {.Name = QStringLiteral("Tomo"), .Left = 10, .Top = 48, .Barra = 1, .Tipo = Entero,
                       .LongitudEdit = 6, .Titulo = QStringLiteral("Tomo"), .TituloEsp = 160, .EdicionWidth = 60});
  Folio = new TEntrada(this, GrupoRegistro,
                       {.Name = QStringLiteral("Folio"), .Left = 300, .Top = 48, .Barra = 1, .Tipo = Entero,
                        .LongitudEdit = 6, .Titulo = QStringLiteral("Folio"), .TituloEsp = 60, .EdicionWidth = 60});
  Hoja = new TEntrada(this, GrupoRegistro,
                      {.Name = QStringLiteral("Hoja"), .Left = 10, .Top = 74, .Barra = 1, .LongitudEdit = 10,
                       .Mayusculas = true, .Titulo = QStringLiteral("Hoja"), .TituloEsp = 160, .EdicionWidth = 90});
  FormaAdministracion = new TEntrada(this, GrupoRegistro,
                                     {.Name = QStringLiteral("FormaAdministracion"), .Left = 10, .Top = 104,
                                      .Barra = 1, .TipoEntrada = TeOpciones, .Tipo = Entero,
                                      .TabladeOpciones = 46, .Titulo = QStringLiteral("Forma de administración"),
                                      .TituloEsp = 160, .ComboWidth = 300});

  GrupoPlantillas = new QGroupBox(QStringLiteral("Documentos personalizados"), this);
  GrupoPlantillas->setObjectName(QStringLiteral("GrupoPlantillas"));
  GrupoPlantillas->setGeometry(8, 164, 544, 110);
  auto* aviso = new QLabel(QStringLiteral("Plantillas (no indicar nada si son las plantillas por defecto)"),
                           GrupoPlantillas);
  aviso->move(10, 20);
  // Letters and digits only: the name becomes a file name.
  const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
  Memoria = new TEntrada(this, GrupoPlantillas,
                         {.Name = QStringLiteral("Memoria"), .Left = 10, .Top = 44, .Barra = 1, .Caracteres = letras,
                          .LongitudEdit = 8, .Mayusculas = true, .Titulo = QStringLiteral("Plantilla Memoria"),
                          .TituloEsp = 160, .EdicionWidth = 90});
  Certificacion = new TEntrada(this, GrupoPlantillas,
                               {.Name = QStringLiteral("Certificacion"), .Left = 10, .Top = 72, .Barra = 1,
                                .Caracteres = letras, .LongitudEdit = 8, .Mayusculas = true,
                                .Titulo = QStringLiteral("Plantilla Certificación"), .TituloEsp = 160,
                                .EdicionWidth = 90});
  BotonMemoria = new QPushButton(QStringLiteral("Modificar"), GrupoPlantillas);
  BotonMemoria->setObjectName(QStringLiteral("BotonMemoria"));
  BotonMemoria->setGeometry(280, 44, 90, 24);
  BotonMemoria->setAutoDefault(false);
  BotonCertificacion = new QPushButton(QStringLiteral("Modificar"), GrupoPlantillas);
  BotonCertificacion->setObjectName(QStringLiteral("BotonCertificacion"));
  BotonCertificacion->setGeometry(280, 72, 90, 24);
  BotonCertificacion->setAutoDefault(false);
  QObject::connect(BotonMemoria, &QPushButton::clicked, this, [this] { BotonMemoriaClick(); });
  QObject::connect(BotonCertificacion, &QPushButton::clicked, this, [this] { BotonCertificacionClick(); });

  GrupoObjeto = new QGroupBox(QStringLiteral("Descripción de objeto social"), this);
  GrupoObjeto->setObjectName(QStringLiteral("GrupoObjeto"));
  GrupoObjeto->setGeometry(8, 280, 544, 180);
  ObjetoSocial = new TMemoria(this, GrupoObjeto);
  ObjetoSocial->setObjectName(QStringLiteral("ObjetoSocial"));
  ObjetoSocial->setName(QStringLiteral("ObjetoSocial"));
  ObjetoSocial->setBarra(1);
  ObjetoSocial->setGeometry(10, 20, 524, 150);

  // Accept (F1, or Escape as before) gives the values back; cancel leaves
  // them as they were.
  BotonAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  BotonAceptar->setObjectName(QStringLiteral("BotonAceptar"));
  BotonAceptar->setAutoDefault(false);
  BotonCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  BotonCancelar->setObjectName(QStringLiteral("BotonCancelar"));
  BotonCancelar->setAutoDefault(false);
  QObject::connect(BotonAceptar, &QPushButton::clicked, this, [this] { Close(); });
  QObject::connect(BotonCancelar, &QPushButton::clicked, this, [this] {
    Cancelado = true;
    Close();
  });
  ColocarBotones(470);

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .CampoFoco = RegistroMercantil, .Construir = true});
  Barra1->hide();
  OnShow = MostrarVentana;
  Loaded();
  // After the bar has taken the keys: F1 accepts, the others go to it.
  AceptarConF1(*this, [this] { Close(); });
}

void TF91B::ColocarBotones(int Alto) {
  BotonCancelar->setGeometry(width() - 8 - 90, Alto, 90, 24);
  BotonAceptar->setGeometry(width() - 8 - 90 - 6 - 90, Alto, 90, 24);
  resize(width(), Alto + 24 + 8);
}

void TF91B::Cargar() {
  Cancelado = false;
  Barra1->Inicializar(false, false);
  if (Vienede91) {
    CopiarControles(kDel91, true);
  } else {
    GrupoPlantillas->hide();
    GrupoObjeto->hide();
    ColocarBotones(164);
    const TParametrosActual& p = ParametrosActual();
    const auto numero = [](int n) { return n == 0 ? QString() : QString::number(n); };
    RegistroMercantil->setValor(numero(p.MercantilReal));
    Tomo->setText(numero(p.Tomo));
    Folio->setText(numero(p.Folio));
    Hoja->setText(p.Hoja.trimmed());
    FormaAdministracion->setVe(p.FormaAdministracion);
  }
  RegistroMercantil->Foco();
}

void TF91B::Devolver() {
  if (Cancelado) return;
  if (Vienede91) {
    if (CopiarControles(kDel91, false))
      if (TInterfazBarra* b = BarraDeFormulario(Duena(), 1)) b->setHayModificacion(true);
    return;
  }
  const auto entero = [](const QVariant& v) { return QString::number(v.toString().trimmed().toInt()); };
  const QString hoja = Hoja->Text().trimmed();
  try {
    if (hoja.contains(kSep)) throw ErrorConversion(QStringLiteral("El valor del campo SOPIV1 no es válido"));
    const QStringList mercantil{entero(RegistroMercantil->Valor()), entero(Tomo->Valor()), entero(Folio->Valor()), hoja};
    InsertarYModificarRegistro(12, QStringLiteral("40"), QStringLiteral("EMP1,EMP2,EMP3,SOPIV1"), mercantil.join(kSep));
    InsertarYModificarRegistro(12, QStringLiteral("13"), QStringLiteral("DIG"),
                               QString::number(FormaAdministracion->Ve()));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  LeerParametrosEmpresa();
}

void TF91B::BotonMemoriaClick() { AbrirPlantilla(true); }
void TF91B::BotonCertificacionClick() { AbrirPlantilla(false); }

void TF91B::AbrirPlantilla(bool EsMemoria) {
  QPointer<TF91B> yo(this);
  TEntrada* campo = EsMemoria ? Memoria : Certificacion;
  const TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  NoCerrar = true;
  const QString nombre = campo->Text().trimmed();
  if (nombre.isEmpty() &&
      !Confirmar(QStringLiteral("La plantilla por defecto no se puede modificar"),
                 QStringLiteral("Confirme si desea visualizarla"), true)) {
    if (yo) NoCerrar = false;
    return;
  }
  if (!yo) return;
  int tipoCuentas = 1;
  if (const auto* f91 = dynamic_cast<const TF91*>(Duena()); f91 && f91->TipoCuentas != 0) tipoCuentas = f91->TipoCuentas;
  const QString raizPrograma = Raiz(a->DiscoPrograma, a->RutaRaiz);
  const QString defecto = BuscarSinMayusculas(raizPrograma, PlantillaDefecto(EsMemoria, tipoCuentas));
  QString documento = defecto;
  if (!nombre.isEmpty()) {
    const QString raizDatos = Raiz(a->DiscoDatos.isEmpty() ? a->DiscoPrograma : a->DiscoDatos, a->RutaRaiz);
    const QString relativa = PlantillaPropia(nombre);
    documento = relativa.isEmpty() ? QString() : BuscarSinMayusculas(raizDatos, relativa);
    if (documento.isEmpty()) {
      if (!Confirmar(QStringLiteral("La plantilla no existe"),
                     QStringLiteral("Confirme si desea crear una nueva plantilla con el nombre indicado"), true)) {
        if (!yo) return;
        campo->setText(QString());
        campo->Foco();
        NoCerrar = false;
        return;
      }
      if (!yo) return;
      // A copy of the default template under the new name; a name that
      // cannot be a file name, or a missing default, leaves nothing to open.
      if (!relativa.isEmpty() && !defecto.isEmpty()) {
        const QFileInfo origen(defecto);
        const QFileInfo destino(QDir(raizDatos).filePath(relativa));
        if (QDir().mkpath(destino.absolutePath()) &&
            CopiarFichero(origen.absolutePath(), origen.fileName(), destino.absolutePath(), true,
                          destino.fileName()) == 0)
          documento = destino.absoluteFilePath();
      }
    }
  }
  if (documento.isEmpty()) {
    // Neither the template named nor the default one to copy is there.
    MensajeAviso(QStringLiteral("La plantilla no existe"));
    if (yo) NoCerrar = false;
    return;
  }
  AbrirMensajeProceso(QStringLiteral("Abriendo plantilla en procesador de textos WORD"), false);
  const QStringList orden = ArgumentosDeOrden(LeerValoresConfigurados(a->DiscoPrograma, a->RutaRaiz).OrdenEditorDocumentos,
                                              {QStringLiteral("fichero")}, {documento});
  bool abierta = false;
  if (!orden.isEmpty()) {
    QStringList argumentos = orden;
    const QString programa = argumentos.takeFirst();
    abierta = IniciarProgramaExterno(programa, argumentos);
  }
  CerrarMensajeProceso();
  if (!yo) return;
  if (!abierta) {
    MensajeAviso(QStringLiteral("Para realizar este proceso es necesario el procesador de textos WORD"));
    if (yo) NoCerrar = false;
    return;
  }
  // The certification gives the form back at once; the notes keep it
  // open until it is active again.
  if (!EsMemoria) NoCerrar = false;
}
