#include "platform/xlsx/HojaCalc.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/xlsx/LectorXlsx.h"

namespace {

QString& Carpeta() {
  static QString c;
  return c;
}
std::function<bool(const QString&)>& Apertura() {
  static std::function<bool(const QString&)> a;
  return a;
}
std::function<bool(const QString&)>& Impresion() {
  static std::function<bool(const QString&)> i;
  return i;
}

const QString FormatoImporte = QStringLiteral("#,##0.00");
const QString FormatoMoneda = QStringLiteral("#,##0.00 \"€\"");
const QString FormatoFecha = QStringLiteral("dd/mm/yyyy");

// "B3" → (3, 2); (0, 0) when it is not an address.
QPair<int, int> Direccion(const QString& Texto) {
  static const QRegularExpression re(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]+)$"));
  const auto m = re.match(Texto.trimmed());
  if (!m.hasMatch()) return {0, 0};
  int col = 0;
  for (const QChar c : m.captured(1).toUpper()) col = col * 26 + (c.unicode() - 'A' + 1);
  return {m.captured(2).toInt(), col};
}

// The key of the format a cell needs, so that equal cells share one.
QString ClaveFormato(const TCeldaHoja& c) {
  return QStringLiteral("%1|%2%3%4|%5|%6|%7|%8|%9")
             .arg(c.Formato)
             .arg(int(c.Negrita))
             .arg(int(c.Cursiva))
             .arg(int(c.Subrayado))
             .arg(c.Tamano)
             .arg(c.ColorLetra)
             .arg(c.ColorFondo)
             .arg(c.AlineacionH)
             .arg(c.AlineacionV) +
         QStringLiteral("|%1%2%3%4").arg(c.BordeIzquierdo).arg(c.BordeSuperior).arg(c.BordeInferior).arg(c.BordeDerecho) +
         QLatin1Char('|') + c.Fuente;
}

// The key of a cell with no format of its own.
const QString& ClaveSinFormato() {
  static const QString clave = ClaveFormato(TCeldaHoja());
  return clave;
}

// The result of "=SUM(A1:B2)" over the numbers of the sheet, stored with
// the formula for the readers that do not calculate; 0 for any other
// formula (the spreadsheet program calculates them on opening).
double ResultadoFormula(const THojaModelo& Hoja, const QString& Formula) {
  static const QRegularExpression suma(QStringLiteral("^=SUM\\(([$A-Za-z0-9]+):([$A-Za-z0-9]+)\\)$"),
                                       QRegularExpression::CaseInsensitiveOption);
  const auto m = suma.match(Formula.trimmed());
  if (!m.hasMatch()) return 0;
  const auto d = Direccion(m.captured(1));
  const auto h = Direccion(m.captured(2));
  if (d.first == 0 || h.first == 0) return 0;
  double total = 0;
  for (auto i = Hoja.Celdas.begin(); i != Hoja.Celdas.end(); ++i) {
    const int f = i.key().first, c = i.key().second;
    if (i.value().Clase == TCeldaHoja::chNumero && f >= qMin(d.first, h.first) && f <= qMax(d.first, h.first) &&
        c >= qMin(d.second, h.second) && c <= qMax(d.second, h.second))
      total += i.value().Numero;
  }
  return total;
}

}  // namespace

ErrorHojaCalc::ErrorHojaCalc(const QString& Mensaje) : std::runtime_error(Mensaje.toStdString()), mensaje(Mensaje) {}

int SerieFechaHoja(const QDate& Fecha) { return int(QDate(1899, 12, 30).daysTo(Fecha)); }

QString LetraColumnaHoja(int Columna) {
  QString r;
  for (int n = Columna; n > 0; n = (n - 1) / 26) r.prepend(QChar('A' + (n - 1) % 26));
  return r;
}

unsigned ColorHojaRGB(int Color) {
  const unsigned v = unsigned(Color);
  return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

void EstablecerCarpetaHojaCalc(const QString& C) { Carpeta() = C; }
void EstablecerAperturaHojaCalc(std::function<bool(const QString&)> A) { Apertura() = std::move(A); }
void EstablecerImpresionHojaCalc(std::function<bool(const QString&)> I) { Impresion() = std::move(I); }

THojaCalc::THojaCalc(TTipoHojaCalc MyTipo, bool MakeVisible) {
  Tipo = MyTipo == thcOpenOffice ? thcOpenOffice : thcExcel;
  cargado = true;
  hojas.append(THojaModelo{QStringLiteral("Hoja1"), {}, {}});
  setVisible(MakeVisible);
}

THojaCalc::THojaCalc(const QString& Name, bool MakeVisible) {
  FileName = Name;
  Tipo = thcExcel;
  TLibroXlsx libro;
  if (!LeerXlsx(Name, libro)) {
    Tipo = thcNone;
    throw ErrorHojaCalc(QStringLiteral("No puedo leer el fichero \"%1\" al no estar presente el programa necesario.")
                            .arg(Name));
  }
  for (const THojaXlsx& h : libro.Hojas) {
    THojaModelo m{h.Nombre, {}, h.Anchos};
    for (auto i = h.Celdas.begin(); i != h.Celdas.end(); ++i) {
      const TCeldaXlsx& l = i.value();
      TCeldaHoja c;
      if (!l.Formula.isEmpty()) {
        c.Clase = TCeldaHoja::chFormula;
        c.Texto = QLatin1Char('=') + l.Formula;
      } else if (l.EsNumero) {
        c.Clase = TCeldaHoja::chNumero;
        c.Numero = l.Valor.toDouble();
      } else {
        c.Clase = TCeldaHoja::chTexto;
        c.Texto = l.Valor;
      }
      c.Formato = l.Formato == QLatin1String("General") ? QString() : l.Formato;
      c.Negrita = l.Negrita;
      c.Cursiva = l.Cursiva;
      c.Subrayado = l.Subrayado;
      c.Tamano = l.Tamano;
      auto grosor = [](const QString& Estilo) {
        return Estilo == QLatin1String("thin") ? 1 : Estilo == QLatin1String("medium") ? 2
               : Estilo == QLatin1String("thick") ? 3 : 0;
      };
      c.BordeIzquierdo = grosor(l.BordeIzquierdo);
      c.BordeSuperior = grosor(l.BordeSuperior);
      c.BordeInferior = grosor(l.BordeInferior);
      c.BordeDerecho = grosor(l.BordeDerecho);
      c.Fuente = l.Fuente;
      m.Celdas.insert(i.key(), c);
    }
    hojas.append(m);
  }
  if (hojas.isEmpty()) hojas.append(THojaModelo{QStringLiteral("Hoja1"), {}, {}});
  cargado = true;
  if (MakeVisible) setVisible(true);
}

THojaCalc::~THojaCalc() {
  if (fKeepAlive && cargado && mostrado.isEmpty()) Mostrar();
}

int THojaCalc::CountSheets() const { return cargado ? int(hojas.size()) : 0; }

QString THojaCalc::ActiveSheetName() const { return cargado ? hojas[activa].Nombre : QString(); }

void THojaCalc::setActiveSheetName(const QString& Nombre) {
  if (cargado) hojas[activa].Nombre = CleanSheetName(Nombre);
}

void THojaCalc::setVisible(bool Valor) {
  if (!cargado || Valor == fVisible) return;
  fVisible = Valor;
  if (Valor) Mostrar();
}

bool THojaCalc::SaveDoc() {
  if (!cargado || FileName.isEmpty()) return false;
  return Escribir(FileName);
}

bool THojaCalc::SaveDocAs(const QString& Name, bool) {
  if (!cargado) return false;
  if (!Escribir(Name)) return false;
  FileName = Name;
  return true;
}

bool THojaCalc::PrintDoc() { return cargado && Imprimir(hojas); }

void THojaCalc::ShowPrintPreview() { setVisible(true); }

bool THojaCalc::PrintActiveSheet() {
  if (IsOpenOffice()) throw ErrorHojaCalc(QStringLiteral("Function \"PrintActiveSheet\" still not working in OpenOffice!"));
  return cargado && Imprimir({hojas[activa]});
}

bool THojaCalc::PrintSheetsUntil(const QString& LastSheetName) {
  if (IsOpenOffice()) throw ErrorHojaCalc(QStringLiteral("Function \"PrintSheetsUntil\" not working in OpenOffice!"));
  if (!cargado || hojas.size() < 2) return false;
  for (int i = 1; i < hojas.size(); ++i) {
    activa = i;
    if (hojas[i].Nombre.compare(LastSheetName, Qt::CaseInsensitive) == 0) return Imprimir(hojas.mid(0, i));
  }
  return false;
}

bool THojaCalc::ActivateSheetByIndex(int nIndex) {
  if (nIndex < 1) throw ErrorHojaCalc(QStringLiteral("Can not activate sheet #%1").arg(nIndex));
  if (!cargado) return false;
  while (CountSheets() < nIndex) {
    activa = int(hojas.size()) - 1;
    AddNewSheet(QStringLiteral("Nueva hoja %1").arg(CountSheets() + 1));
  }
  activa = nIndex - 1;
  return true;
}

bool THojaCalc::ActivateSheetByName(const QString& SheetName, bool CaseSensitive) {
  if (!cargado) return false;
  for (int i = 0; i < hojas.size(); ++i)
    if (hojas[i].Nombre.compare(SheetName, CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0) {
      activa = i;
      return true;
    }
  return false;
}

bool THojaCalc::IsActiveSheetProtected() const { return false; }

void THojaCalc::AddNewSheet(const QString& NewName) {
  if (!cargado) return;
  const QString nombre = CleanSheetName(NewName);
  hojas.insert(activa + 1, THojaModelo{nombre, {}, {}});
  ++activa;
}

void THojaCalc::InsertSheet(int Posicion, const QString& Nombre) {
  if (!cargado) return;
  const int p = qBound(0, Posicion, int(hojas.size()));
  hojas.insert(p, THojaModelo{Nombre, {}, {}});
  activa = p;
}

void THojaCalc::MoveSheet(int Desde, int Hasta) {
  if (!cargado || Desde < 0 || Desde >= hojas.size() || Hasta < 0 || Hasta >= hojas.size() || Desde == Hasta)
    return;
  const int anterior = activa;
  hojas.move(Desde, Hasta);
  // The active sheet stays the same sheet.
  if (anterior == Desde)
    activa = Hasta;
  else if (Desde < anterior && Hasta >= anterior)
    --activa;
  else if (Desde > anterior && Hasta <= anterior)
    ++activa;
}

QString THojaCalc::CleanSheetName(const QString& Nombre) const {
  QString r = Nombre;
  for (const QChar c : QStringLiteral(":/\\?*[]\"")) r.replace(c, QLatin1Char('_'));
  if (r.trimmed().isEmpty()) r = QStringLiteral("Plan%1").arg(CountSheets());
  return r.left(31);
}

TCeldaHoja& THojaCalc::Celda(int Fila, int Columna) { return hojas[activa].Celdas[{Fila, Columna}]; }

const TCeldaHoja* THojaCalc::CeldaLeida(int Fila, int Columna) const {
  if (!cargado) return nullptr;
  const auto& celdas = hojas[activa].Celdas;
  const auto i = celdas.constFind({Fila, Columna});
  return i == celdas.constEnd() ? nullptr : &i.value();
}

QString THojaCalc::GetCellText(int Fila, int Columna) const {
  const TCeldaHoja* c = CeldaLeida(Fila, Columna);
  if (!c) return QString();
  if (c->Clase == TCeldaHoja::chNumero) return QString::number(c->Numero, 'g', 15);
  return c->Texto;
}

void THojaCalc::SetCellText(int Fila, int Columna, const QString& Txt) {
  if (!cargado || Fila < 1 || Columna < 1) return;
  TCeldaHoja& c = Celda(Fila, Columna);
  static const QRegularExpression numero(QStringLiteral("^[-+]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][-+]?[0-9]+)?$"));
  c.Texto.clear();
  c.Numero = 0;
  if (Txt.isEmpty()) {
    c.Clase = TCeldaHoja::chVacia;
  } else if (Txt.startsWith(QLatin1Char('\''))) {
    c.Clase = TCeldaHoja::chTexto;
    c.Texto = Txt.mid(1);
  } else if (Txt.startsWith(QLatin1Char('=')) && Txt.size() > 1) {
    c.Clase = TCeldaHoja::chFormula;
    c.Texto = Txt;
  } else if (numero.match(Txt.trimmed()).hasMatch()) {
    c.Clase = TCeldaHoja::chNumero;
    c.Numero = Txt.trimmed().toDouble();
  } else {
    c.Clase = TCeldaHoja::chTexto;
    c.Texto = Txt;
  }
}

QString THojaCalc::GetCellFormula(int Fila, int Columna) const { return GetCellText(Fila, Columna); }

void THojaCalc::SetCellFormula(int Fila, int Columna, const QString& Txt) { SetCellText(Fila, Columna, Txt); }

void THojaCalc::SendNumber(int Fila, int Columna, double Valor) {
  SetCellFormula(Fila, Columna, QLatin1Char('=') + QString::number(Valor, 'f', 2));
}

void THojaCalc::SendMoney(int Fila, int Columna, double Valor, bool MoneyLetter) {
  if (!cargado || Fila < 1 || Columna < 1) return;
  TCeldaHoja& c = Celda(Fila, Columna);
  c.Clase = TCeldaHoja::chNumero;
  c.Texto.clear();
  c.Numero = Valor;
  c.Formato = MoneyLetter ? FormatoMoneda : FormatoImporte;
  c.AlineacionH = 2;
}

void THojaCalc::SendDate(int Fila, int Columna, int Valor) {
  if (!cargado || Valor == 0 || Fila < 1 || Columna < 1) return;
  const QDate d(Valor / 10000, Valor / 100 % 100, Valor % 100);
  if (!d.isValid()) return;
  TCeldaHoja& c = Celda(Fila, Columna);
  c.Clase = TCeldaHoja::chNumero;
  c.Texto.clear();
  c.Numero = SerieFechaHoja(d);
  c.Formato = FormatoFecha;
}

void THojaCalc::SelectedCell(int, int) {}

void THojaCalc::VerticalAlignment(int Fila, int Columna, int Align) {
  if (cargado && Fila >= 1 && Columna >= 1 && Align >= 0 && Align <= 2) Celda(Fila, Columna).AlineacionV = Align;
}

void THojaCalc::HorizontalAlignment(int Fila, int Columna, int Align) {
  if (cargado && Fila >= 1 && Columna >= 1 && Align >= 0 && Align <= 2) Celda(Fila, Columna).AlineacionH = Align;
}

QPair<int, int> THojaCalc::CeldaPorNombre(const QString& Rango) {
  QString celda = Rango;
  const int e = Rango.indexOf(QLatin1Char('!'));
  if (e >= 0) {
    const QString hoja = Rango.left(e);
    if (!ActivateSheetByName(hoja, false))
      throw ErrorHojaCalc(QStringLiteral("Sheet \"%1\" not present in the document.").arg(hoja));
    celda = Rango.mid(e + 1);
  }
  return Direccion(celda);
}

QString THojaCalc::GetCellTextByName(const QString& Rango) {
  if (!cargado) return QString();
  const int antes = activa;
  const auto d = CeldaPorNombre(Rango);
  const QString r = d.first > 0 ? GetCellText(d.first, d.second) : QString();
  activa = antes;
  return r;
}

void THojaCalc::SetCellTextByName(const QString& Rango, const QString& Txt) {
  if (!cargado) return;
  const int antes = activa;
  const auto d = CeldaPorNombre(Rango);
  if (d.first > 0) SetCellText(d.first, d.second, Txt);
  activa = antes;
}

void THojaCalc::BackgroundColor(int Fila, int Columna, int Color) {
  if (cargado && Fila >= 1 && Columna >= 1) Celda(Fila, Columna).ColorFondo = Color;
}

void THojaCalc::FontColor(int Fila, int Columna, int Color) {
  if (cargado && Fila >= 1 && Columna >= 1) Celda(Fila, Columna).ColorLetra = Color;
}

void THojaCalc::FontSize(int Fila, int Columna, double Tamano) {
  if (cargado && Fila >= 1 && Columna >= 1) Celda(Fila, Columna).Tamano = Tamano;
}

void THojaCalc::FontName(int Fila, int Columna, const QString& Nombre) {
  if (cargado && Fila >= 1 && Columna >= 1) Celda(Fila, Columna).Fuente = Nombre;
}

void THojaCalc::Bold(int Fila, int Columna) {
  if (cargado && Fila >= 1 && Columna >= 1) Celda(Fila, Columna).Negrita = true;
}

void THojaCalc::Italic(int Fila, int Columna) {
  if (cargado && Fila >= 1 && Columna >= 1) Celda(Fila, Columna).Cursiva = true;
}

void THojaCalc::Underline(int Fila, int Columna) {
  if (cargado && Fila >= 1 && Columna >= 1) Celda(Fila, Columna).Subrayado = true;
}

void THojaCalc::ColumnWidth(int Columna, double Ancho) {
  if (cargado && Columna >= 1) hojas[activa].Anchos[Columna] = Ancho;
}

void THojaCalc::BordeRango(int Fila1, int Columna1, int Fila2, int Columna2, int Grosor) {
  if (!cargado || Fila1 < 1 || Columna1 < 1 || Fila2 < Fila1 || Columna2 < Columna1) return;
  for (int f = Fila1; f <= Fila2; ++f) {
    Celda(f, Columna1).BordeIzquierdo = Grosor;
    Celda(f, Columna2).BordeDerecho = Grosor;
  }
  for (int c = Columna1; c <= Columna2; ++c) {
    Celda(Fila1, c).BordeSuperior = Grosor;
    Celda(Fila2, c).BordeInferior = Grosor;
  }
}

bool THojaCalc::EscribirHojas(const QString& Fichero, const QList<THojaModelo>& Libro) const {
  // Written beside the target and renamed once whole, so that a failure
  // leaves the file that was there.
  const QString parcial = Fichero + QStringLiteral(".tmp");
  QFile::remove(parcial);
  const QByteArray ruta = QFile::encodeName(parcial);
  lxw_workbook* libro = workbook_new(ruta.constData());
  if (!libro) return false;
  QHash<QString, lxw_format*> formatos;
  auto formato = [&](const TCeldaHoja& c) -> lxw_format* {
    const QString clave = ClaveFormato(c);
    if (clave == ClaveSinFormato()) return nullptr;
    if (lxw_format* f = formatos.value(clave)) return f;
    lxw_format* f = workbook_add_format(libro);
    if (!c.Formato.isEmpty()) format_set_num_format(f, c.Formato.toUtf8().constData());
    if (c.Negrita) format_set_bold(f);
    if (c.Cursiva) format_set_italic(f);
    if (c.Subrayado) format_set_underline(f, LXW_UNDERLINE_SINGLE);
    if (c.Tamano > 0) format_set_font_size(f, c.Tamano);
    if (!c.Fuente.isEmpty()) format_set_font_name(f, c.Fuente.toUtf8().constData());
    if (c.ColorLetra >= 0) format_set_font_color(f, ColorHojaRGB(c.ColorLetra));
    if (c.ColorFondo >= 0) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, ColorHojaRGB(c.ColorFondo));
    }
    static const uint8_t horizontales[] = {LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
    static const uint8_t verticales[] = {LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER,
                                         LXW_ALIGN_VERTICAL_BOTTOM};
    if (c.AlineacionH >= 0) format_set_align(f, horizontales[c.AlineacionH]);
    if (c.AlineacionV >= 0) format_set_align(f, verticales[c.AlineacionV]);
    static const uint8_t bordes[] = {LXW_BORDER_NONE, LXW_BORDER_THIN, LXW_BORDER_MEDIUM, LXW_BORDER_THICK};
    auto borde = [](int Grosor) { return Grosor >= 0 && Grosor <= 3 ? bordes[Grosor] : uint8_t(LXW_BORDER_NONE); };
    if (c.BordeIzquierdo) format_set_left(f, borde(c.BordeIzquierdo));
    if (c.BordeSuperior) format_set_top(f, borde(c.BordeSuperior));
    if (c.BordeInferior) format_set_bottom(f, borde(c.BordeInferior));
    if (c.BordeDerecho) format_set_right(f, borde(c.BordeDerecho));
    formatos.insert(clave, f);
    return f;
  };
  bool correcto = true;
  for (const THojaModelo& h : Libro) {
    lxw_worksheet* hoja = workbook_add_worksheet(libro, h.Nombre.toUtf8().constData());
    if (!hoja) {
      correcto = false;
      break;
    }
    // A column's own format shows on its empty cells too.
    QList<int> columnas = h.Anchos.keys();
    for (auto i = h.FormatosColumna.begin(); i != h.FormatosColumna.end(); ++i)
      if (!columnas.contains(i.key())) columnas.append(i.key());
    for (const int col : columnas) {
      const auto f = h.FormatosColumna.constFind(col);
      worksheet_set_column(hoja, lxw_col_t(col - 1), lxw_col_t(col - 1),
                           h.Anchos.value(col, LXW_DEF_COL_WIDTH),
                           f == h.FormatosColumna.constEnd() ? nullptr : formato(f.value()));
    }
    // The merged blocks first: their cells are written over them below.
    for (const TRangoCeldas& r : h.Combinadas) {
      const auto primera = h.Celdas.constFind({r.Fila1, r.Columna1});
      lxw_format* f = primera == h.Celdas.constEnd() ? nullptr : formato(primera.value());
      worksheet_merge_range(hoja, lxw_row_t(r.Fila1 - 1), lxw_col_t(r.Columna1 - 1), lxw_row_t(r.Fila2 - 1),
                            lxw_col_t(r.Columna2 - 1), "", f);
    }
    for (auto i = h.Celdas.begin(); i != h.Celdas.end(); ++i) {
      const lxw_row_t fila = lxw_row_t(i.key().first - 1);
      const lxw_col_t col = lxw_col_t(i.key().second - 1);
      const TCeldaHoja& c = i.value();
      lxw_format* f = formato(c);
      switch (c.Clase) {
        case TCeldaHoja::chVacia:
          if (f) worksheet_write_blank(hoja, fila, col, f);
          break;
        case TCeldaHoja::chTexto:
          worksheet_write_string(hoja, fila, col, c.Texto.toUtf8().constData(), f);
          break;
        case TCeldaHoja::chNumero:
          worksheet_write_number(hoja, fila, col, c.Numero, f);
          break;
        case TCeldaHoja::chFormula:
          worksheet_write_formula_num(hoja, fila, col, c.Texto.toUtf8().constData(), f, ResultadoFormula(h, c.Texto));
          break;
      }
    }
  }
  const bool cerrado = workbook_close(libro) == LXW_NO_ERROR;
  if (!correcto || !cerrado) {
    QFile::remove(parcial);
    return false;
  }
  const QFileInfo destino(Fichero);
  if ((destino.exists() || destino.isSymLink()) && !QFile::remove(Fichero)) {
    QFile::remove(parcial);
    return false;
  }
  return QFile::rename(parcial, Fichero);
}

bool THojaCalc::Mostrar() {
  QString fichero = FileName;
  if (fichero.isEmpty()) {
    const QDir carpeta(Carpeta().isEmpty() ? QDir::tempPath() : Carpeta());
    for (int n = 1; fichero.isEmpty() || QFileInfo::exists(fichero); ++n)
      fichero = carpeta.filePath(QStringLiteral("Libro%1.xlsx").arg(n));
  }
  if (!Escribir(fichero)) return false;
  mostrado = fichero;
  return Apertura() && Apertura()(fichero);
}

bool THojaCalc::Imprimir(const QList<THojaModelo>& Libro) const {
  if (!Impresion()) return false;
  // A name of its own, never the document's file nor one the user has.
  QTemporaryDir carpeta((Carpeta().isEmpty() ? QDir::tempPath() : Carpeta()) + QStringLiteral("/IMPRESION_XXXXXX"));
  if (!carpeta.isValid()) return false;
  const QString fichero = QDir(carpeta.path()).filePath(QStringLiteral("Impresion.xlsx"));
  return EscribirHojas(fichero, Libro) && Impresion()(fichero);
}
