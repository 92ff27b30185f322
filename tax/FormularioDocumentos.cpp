#include "tax/FormularioDocumentos.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Iconos.h"
#include "controls/Memoria.h"
#include "controls/Teclas.h"

namespace {

constexpr int kAnchoGrupo = 91;
constexpr int kAltoGrupo = 92;
constexpr int kArribaFila = 8;
// The function keys after F1, in the virtual-key codes the keys arrive in.
constexpr quint16 kF2 = VK::F1 + 1;
constexpr quint16 kF3 = VK::F1 + 2;
constexpr quint16 kF5 = VK::F1 + 4;

QGroupBox* Grupo(QWidget* Padre, const char* Nombre, const QString& Titulo, int Izquierda, int Arriba, int Ancho,
                 int Alto) {
  auto* g = new QGroupBox(Titulo, Padre);
  g->setObjectName(QLatin1String(Nombre));
  g->setGeometry(Izquierda, Arriba, Ancho, Alto);
  return g;
}

// The theme picture drawn at 48 pixels, or a tile with the output's number.
QIcon Icono(const char* Nombre, int Tag) {
  const QString fichero = FicheroIconoTema(QLatin1String(Nombre));
  const QPixmap imagen(fichero);
  if (fichero.isEmpty() || imagen.isNull()) return QIcon(TeselaGenerada(Tag, 48));
  return QIcon(imagen.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// A picture that chooses an output: its Tag is the output's number.
QToolButton* Imagen(QGroupBox* Grupo, const char* Nombre, int Tag, const QString& Ayuda, const char* Icono,
                    bool Mano) {
  auto* b = new QToolButton(Grupo);
  b->setObjectName(QLatin1String(Nombre));
  b->setProperty("Tag", Tag);
  b->setToolTip(Ayuda);
  b->setAutoRaise(true);
  b->setIcon(::Icono(Icono, Tag));
  b->setIconSize(QSize(48, 48));
  b->setGeometry((kAnchoGrupo - 60) / 2, 22, 60, 60);
  if (Mano) b->setCursor(Qt::PointingHandCursor);
  return b;
}

int EnteroCampo(const TEntrada* Campo) { return Campo->Valor().toInt(); }

}  // namespace

TVentanaDocumentos::TVentanaDocumentos(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("VentanaDocumentos"));
  setWindowTitle(QStringLiteral("Generación de documentos"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  setKeyPreview(true);

  // The outputs in a row, each a group with its picture: the group, its
  // caption, the picture, the output's number, its hint, its theme icon
  // and whether it shows the hand.
  struct TSalida {
    QGroupBox*& Grupo;
    const char* NombreGrupo;
    const char* Titulo;
    QToolButton*& Imagen;
    const char* NombreImagen;
    int Tag;
    const char* Ayuda;
    const char* Icono;
    bool Mano;
  };
  const TSalida salidas[] = {
      {GrupoPantalla, "GrupoPantalla", "Pantalla", ImagenPantalla, "ImagenPantalla", 1, "Emitir Informe por Pantalla",
       "computer", true},
      {GrupoImpresora, "GrupoImpresora", "Impresora", ImagenImpresora, "ImagenImpresora", 2,
       "Emitir Informe por Impresora", "printer", true},
      {GrupoPDF, "GrupoPDF", "Fichero PDF", ImagenPDF, "ImagenPDF", 3, "Generar fichero en formato PDF",
       "x-office-document", true},
      {GrupoWord, "GrupoWord", "Fichero Word", ImagenWord, "ImagenWord", 5, "Generar fichero en formato Word",
       "accessories-text-editor", false},
      {GrupoExcel, "GrupoExcel", "Fichero Excel", Imagen5, "Imagen5", 6, "Generar fichero en formato Excel",
       "x-office-spreadsheet", false}};
  int izquierda = 7;
  for (const TSalida& s : salidas) {
    s.Grupo = Grupo(this, s.NombreGrupo, QLatin1String(s.Titulo), izquierda, kArribaFila, kAnchoGrupo, kAltoGrupo);
    s.Imagen = Imagen(s.Grupo, s.NombreImagen, s.Tag, QLatin1String(s.Ayuda), s.Icono, s.Mano);
    izquierda += 101;
  }

  GrupoCopias = Grupo(this, "GrupoCopias", QStringLiteral("Copias"), 433, 106, 69, 143);
  const auto copias = [this](const char* Nombre, const QString& Titulo, int Arriba) {
    auto* e = new TEntrada(this, GrupoCopias,
                           {.Name = QLatin1String(Nombre), .Left = 8, .Top = Arriba, .Tipo = TEntradaTipo::Entero,
                            .LongitudEdit = 2, .Titulo = Titulo, .TituloPos = TTituloPos::Arriba,
                            .EdicionWidth = 53});
    return e;
  };
  CopiasEmpresa = copias("CopiasEmpresa", QStringLiteral("Empresa"), 19);
  CopiasTrabajador = copias("CopiasTrabajador", QStringLiteral("Trabajador"), 60);
  CopiasFiniquito = copias("CopiasFiniquito", QStringLiteral("Finiquito"), 98);

  GrupoMail = Grupo(this, "GrupoMail", QStringLiteral("Envío correo electrónico"), 7, 106, 420, 302);
  ImagenMail = new QToolButton(GrupoMail);
  ImagenMail->setObjectName(QStringLiteral("ImagenMail"));
  ImagenMail->setProperty("Tag", 4);
  ImagenMail->setToolTip(QStringLiteral("Generar envio por email"));
  ImagenMail->setAutoRaise(true);
  ImagenMail->setIcon(Icono("mail-send", 4));
  ImagenMail->setIconSize(QSize(48, 48));
  ImagenMail->setGeometry(15, 27, 60, 60);
  ImagenMail->setCursor(Qt::PointingHandCursor);
  EtiquetaMail = new QLabel(QStringLiteral("Pulse para     enviar"), GrupoMail);
  EtiquetaMail->setObjectName(QStringLiteral("EtiquetaMail"));
  EtiquetaMail->setWordWrap(true);
  EtiquetaMail->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  EtiquetaMail->setGeometry(8, 90, 74, 40);
  const auto texto = [this](const char* Nombre, const QString& Titulo, const QString& Ayuda, int Arriba) {
    auto* e = new TEntrada(this, GrupoMail,
                           {.Name = QLatin1String(Nombre), .Left = 90, .Top = Arriba, .LongitudEdit = 80,
                            .Titulo = Titulo, .TituloPos = TTituloPos::Arriba, .EdicionWidth = 320});
    e->setToolTip(Ayuda);
    return e;
  };
  Mail = texto("Mail", QStringLiteral("Dirección e-mail"), QStringLiteral("Dirección Correo Electrónico"), 19);
  Asunto = texto("Asunto", QStringLiteral("Asunto"), QStringLiteral("Asunto"), 60);
  EtiquetaMensaje = new QLabel(QStringLiteral("Mensaje"), GrupoMail);
  EtiquetaMensaje->setObjectName(QStringLiteral("EtiquetaMensaje"));
  EtiquetaMensaje->setGeometry(90, 94, 320, 16);
  Mensaje = new TMemoria(this, GrupoMail);
  Mensaje->setName(QStringLiteral("Mensaje"));
  Mensaje->setMaxLineas(10);
  Mensaje->setMaxLongitud(60);
  Mensaje->setTabChangesFocus(true);
  QFont fija(QStringLiteral("Liberation Mono"));
  fija.setStyleHint(QFont::Monospace);
  Mensaje->setFont(fija);
  Mensaje->setGeometry(90, 111, 320, 182);

  for (QToolButton* b : {ImagenPantalla, ImagenImpresora, ImagenPDF, ImagenWord, Imagen5, ImagenMail})
    connect(b, &QToolButton::clicked, this, [this, b] { BotonPulsado(b); });
  OnKeyDown = [this](QObject* Sender, quint16& Key, TShiftState) { FormKeyDown(Sender, Key); };
  Loaded();
}

void TVentanaDocumentos::BotonPulsado(QObject* Sender) {
  TipoSalida = Sender ? Sender->property("Tag").toInt() : 0;
  if (TipoSalida == 4) {
    if (Asunto->Valor().toString().trimmed().isEmpty()) {
      MensajeAviso(QStringLiteral("No se ha indicado el asunto del mesaje de correo electrónico"));
      TipoSalida = 0;
    }
    const TAplicacion* a = ObtenerAplicacion();
    if (!a || a->ServidorSMTP.trimmed().isEmpty() || a->OrigenSMTP.trimmed().isEmpty()) {
      MensajeAviso(QStringLiteral("No se han configurado correctamente los parámetros de envio de correos"),
                   QStringLiteral("Debe configurarlo en 'Procesos','Configurar puesto de trabajo'"));
      TipoSalida = 0;
    }
  }
  if (TipoSalida != 0) done(QDialog::Rejected);
}

void TVentanaDocumentos::FormKeyDown(QObject*, quint16& Key) {
  QToolButton* imagen = nullptr;
  switch (Key) {
    case VK::Escape:
      Key = 0;
      done(QDialog::Rejected);
      return;
    case VK::Return:
      // Inside the message Enter starts a new line.
      if (Mensaje->hasFocus()) return;
      Key = 0;
      SelectNext(true);
      return;
    case VK::F1: imagen = ImagenPantalla; break;
    case kF2: imagen = ImagenImpresora; break;
    case kF3: imagen = ImagenPDF; break;
    case VK::F4: imagen = ImagenMail; break;
    case kF5: imagen = ImagenWord; break;
    default: return;
  }
  Key = 0;
  BotonPulsado(imagen);
}

void TFormularioDocumentos::Colocar(TVentanaDocumentos& v) {
  for (QWidget* g : {v.GrupoPantalla, v.GrupoImpresora, v.GrupoPDF, v.GrupoWord, v.GrupoExcel, v.GrupoCopias,
                     v.GrupoMail})
    g->hide();
  int ancho = 0, alto = 0;
  if (SoloMail) {
    v.GrupoMail->move(v.GrupoMail->x(), kArribaFila);
    v.GrupoMail->show();
    ancho = 439;
    alto = 347;
  } else {
    QList<QWidget*> fila;
    if (!NoPantalla) fila << v.GrupoPantalla;
    if (!NoImpresora) fila << v.GrupoImpresora;
    if (!NoPDF) fila << v.GrupoPDF;
    if (SIWord) fila << v.GrupoWord;
    if (SiExcel) fila << v.GrupoExcel;
    int n = static_cast<int>(fila.size());
    const bool correo = !NoMail;
    bool copiasEnFila = false;
    if (!NoCopias && n < 5) {
      copiasEnFila = true;
      v.GrupoCopias->setGeometry(v.GrupoCopias->x(), kArribaFila, 126, 92);
      v.CopiasEmpresa->move(8, 14);
      v.CopiasEmpresa->setEdicionWidth(50);
      v.CopiasTrabajador->move(60, 14);
      v.CopiasFiniquito->move(8, 49);
      v.CopiasFiniquito->setEdicionWidth(50);
      if (CopiasFin == 0) {
        v.CopiasEmpresa->move(v.CopiasEmpresa->x(), 49);
        v.CopiasTrabajador->move(v.CopiasTrabajador->x(), 49);
        v.CopiasFiniquito->hide();
      }
      fila << v.GrupoCopias;
      ++n;
    } else if (!NoCopias) {
      v.GrupoCopias->show();  // at its design place, beside the e-mail group
    }
    int s = 0, extraUltimo = 0;
    switch (n) {
      case 0:
      case 1:
        ancho = correo ? 450 : 150;
        break;
      case 2:
        s = correo ? 110 : 101;
        ancho = correo ? 450 : 215;
        break;
      case 3:
        s = !correo ? 101 : copiasEnFila ? 145 : 164;
        ancho = correo ? 450 : 315;
        break;
      case 4:
        s = copiasEnFila ? 98 : correo ? 109 : 100;
        if (!copiasEnFila && correo) extraUltimo = 1;
        ancho = 450;
        break;
      default:
        s = copiasEnFila ? 96 : 101;
        ancho = copiasEnFila ? 525 : 515;
        break;
    }
    for (int k = 0; k < fila.size(); ++k) {
      QWidget* g = fila.at(k);
      const int izquierda = 7 + k * s + (k == fila.size() - 1 ? extraUltimo : 0);
      g->move(izquierda, g == v.GrupoCopias ? kArribaFila : g->y());
      g->show();
    }
    if (correo) v.GrupoMail->show();
    alto = correo ? 450 : 141;
    if (!NoCopias) {
      v.CopiasFiniquito->setValor(CopiasFin);
      v.CopiasEmpresa->setValor(CopiasEmp);
      v.CopiasTrabajador->setValor(CopiasTra);
    }
  }
  v.Asunto->setValor(Asunto);
  v.Mail->setValor(Mail);
  v.setFixedSize(ancho, alto);
}

bool TFormularioDocumentos::Execute() {
  TVentanaDocumentos v;
  if (TAplicacion* a = ObtenerAplicacion()) a->PintarCampos(&v);
  TipoSalida = 0;
  Colocar(v);
  // The results come back however the modal loop ends.
  struct TCopiaFinal {
    TFormularioDocumentos& f;
    TVentanaDocumentos& v;
    ~TCopiaFinal() {
      f.TipoSalida = v.TipoSalida;
      f.CopiasFin = EnteroCampo(v.CopiasFiniquito);
      f.CopiasEmp = EnteroCampo(v.CopiasEmpresa);
      f.CopiasTra = EnteroCampo(v.CopiasTrabajador);
      f.Mail = v.Mail->Valor().toString();
      f.Asunto = v.Asunto->Valor().toString();
      f.Mensaje = v.Mensaje->toPlainText();
      f.ventana = nullptr;
    }
  } copia{*this, v};
  ventana = &v;
  v.exec();
  return v.TipoSalida != 0;
}
