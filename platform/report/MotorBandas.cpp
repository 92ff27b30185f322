#include "platform/report/MotorBandas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <QTextOption>
#include <QVarLengthArray>
#include <cmath>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>


QStringList TPaginaBandas::Textos() const {
  QStringList r;
  for (const TMarcaPagina& m : Marcas)
    if (m.Clase == TMarcaPagina::Texto) r << m.Cadena;
  return r;
}

QStringList TPaginaBandas::TextosBanda(const QString& Banda) const {
  QStringList r;
  for (const TMarcaPagina& m : Marcas)
    if (m.Clase == TMarcaPagina::Texto && m.Banda == Banda) r << m.Cadena;
  return r;
}

const TMarcaPagina* TPaginaBandas::Marca(const QString& Cadena) const {
  for (const TMarcaPagina& m : Marcas)
    if (m.Clase == TMarcaPagina::Texto && m.Cadena == Cadena) return &m;
  return nullptr;
}

const TMarcaPagina* TPaginaBandas::Control(const QString& Nombre) const {
  for (const TMarcaPagina& m : Marcas)
    if (m.Clase == TMarcaPagina::Texto && m.Nombre == Nombre) return &m;
  return nullptr;
}

QList<QColor> TPaginaBandas::RellenosBanda(const QString& Banda) const {
  QList<QColor> r;
  for (const TMarcaPagina& m : Marcas)
    if (m.Clase == TMarcaPagina::Rectangulo && m.Banda == Banda && m.Nombre.isEmpty()) r << m.Relleno;
  return r;
}

namespace {
QFont FuenteReport(const QString& Fuente, double Puntos, bool Negrita, bool Cursiva) {
  QFont f(Fuente);
  // Points at 144 units per inch: two units a point.
  f.setPixelSize(qMax(1, qRound(Puntos * kUnidadesPulgada / 72.0)));
  f.setBold(Negrita);
  f.setItalic(Cursiva);
  return f;
}

// The metrics of a font of the report, made once, and the widths of the
// texts measured in it: a listing measures the same texts (dates, codes,
// names) on every page. Emptied at the start of every layout, so that a
// run sees the fonts installed when it starts.
//
// A text of the Latin characters is measured by pieces: the width of each
// character measured once, added up, once every pair of neighbours in it
// has been seen to measure as its two characters' sum (no kerning, no
// ligature between them). Advances are whole 64ths of a unit, so the sum
// is the font's own measure exactly. A text with any other pair is
// measured whole.
struct TMetricasFuente {
  static constexpr int kCaracteres = 0x100;
  QFontMetricsF Metricas;
  double Alto = 0;
  QHash<QString, double> Anchos;
  double Avance[kCaracteres];
  // Per pair: 0 not seen, 1 adds up, 2 does not.
  std::vector<quint8> Pares;
  explicit TMetricasFuente(const QFont& f)
      : Metricas(f), Alto(Metricas.height()), Pares(size_t(kCaracteres) * kCaracteres, 0) {
    std::fill(std::begin(Avance), std::end(Avance), -1.0);
  }

  static bool Medible(char16_t c) { return c >= 0x20 && c < kCaracteres && !(c >= 0x7F && c < 0xA0) && c != 0xAD; }

  double AvanceDe(char16_t c) {
    double& a = Avance[c];
    if (a < 0) a = Metricas.horizontalAdvance(QString(QChar(c)));
    return a;
  }

  // The width by pieces; false when the text must be measured whole.
  bool PorPiezas(const QString& Texto, double& Ancho) {
    const char16_t* t = reinterpret_cast<const char16_t*>(Texto.constData());
    const qsizetype n = Texto.size();
    double suma = 0;
    char16_t anterior = 0;
    for (qsizetype i = 0; i < n; ++i) {
      const char16_t c = t[i];
      if (!Medible(c)) return false;
      const double a = AvanceDe(c);
      if (i > 0) {
        quint8& par = Pares[size_t(anterior) * kCaracteres + c];
        if (par == 0) {
          const QChar dos[2] = {QChar(anterior), QChar(c)};
          par = Metricas.horizontalAdvance(QString(dos, 2)) == AvanceDe(anterior) + a ? 1 : 2;
        }
        if (par != 1) return false;
      }
      suma += a;
      anterior = c;
    }
    Ancho = suma;
    return true;
  }
};

struct TClaveFuente {
  QString Fuente;
  int Pixeles = 0;
  bool Negrita = false, Cursiva = false;
  bool operator==(const TClaveFuente& o) const {
    return Pixeles == o.Pixeles && Negrita == o.Negrita && Cursiva == o.Cursiva && Fuente == o.Fuente;
  }
};
size_t qHash(const TClaveFuente& c, size_t semilla = 0) {
  return qHashMulti(semilla, c.Fuente, c.Pixeles, c.Negrita, c.Cursiva);
}

struct TTablaMetricas {
  QHash<TClaveFuente, std::shared_ptr<TMetricasFuente>> Fuentes;
  // The font last asked for: a band's cells ask for the same one in turn.
  TClaveFuente Ultima;
  TMetricasFuente* UltimaMetricas = nullptr;
  void Vaciar() {
    Fuentes.clear();
    Ultima = {};
    UltimaMetricas = nullptr;
  }
};

TTablaMetricas& Metricas() {
  static TTablaMetricas m;
  return m;
}

TMetricasFuente& MetricasReport(const QString& Fuente, double Puntos, bool Negrita, bool Cursiva) {
  const int pixeles = qMax(1, qRound(Puntos * kUnidadesPulgada / 72.0));
  auto& m = Metricas();
  const TClaveFuente& u = m.Ultima;
  if (m.UltimaMetricas && u.Pixeles == pixeles && u.Negrita == Negrita && u.Cursiva == Cursiva &&
      (u.Fuente.constData() == Fuente.constData() || u.Fuente == Fuente) && u.Fuente.size() == Fuente.size())
    return *m.UltimaMetricas;
  const TClaveFuente clave{Fuente, pixeles, Negrita, Cursiva};
  auto i = m.Fuentes.find(clave);
  if (i == m.Fuentes.end())
    i = m.Fuentes.insert(clave, std::make_shared<TMetricasFuente>(FuenteReport(Fuente, Puntos, Negrita, Cursiva)));
  m.Ultima = clave;
  m.UltimaMetricas = i->get();
  return **i;
}
}  // namespace

double AnchoTextoReport(const QString& Fuente, double Puntos, bool Negrita, bool Cursiva, const QString& Texto) {
  TMetricasFuente& f = MetricasReport(Fuente, Puntos, Negrita, Cursiva);
  double ancho = 0;
  if (f.PorPiezas(Texto, ancho)) return ancho;
  auto i = f.Anchos.constFind(Texto);
  if (i != f.Anchos.constEnd()) return *i;
  // A bound on what a long run keeps.
  if (f.Anchos.size() > 200000) f.Anchos.clear();
  ancho = f.Metricas.horizontalAdvance(Texto);
  f.Anchos.insert(Texto, ancho);
  return ancho;
}

namespace {

constexpr QColor kBlanco{QColor::Rgb, 0xffff, 0xffff, 0xffff, 0xffff};

double AltoLinea(const QString& Fuente, double Puntos, bool Negrita, bool Cursiva) {
  return MetricasReport(Fuente, Puntos, Negrita, Cursiva).Alto;
}

class TMotor {
 public:
  TMotor(TInformeBandas& p, const TEventosReport& e) : plantilla(p), eventos(e) {}

  QList<TPaginaBandas> Ejecutar() {
    if (eventos.Inicio && !eventos.Inicio()) return {};
    x0 = plantilla.MargenIzquierdo * kUnidadesMilimetro;
    NuevaPagina();
    bool hayFilas = false;
    // The break values of the row before and of this one (their lists
    // swapped every row, so that neither is allocated again).
    QVariantList claves[4], actuales[4];
    if (eventos.Primera && eventos.Fin && eventos.Siguiente) {
      for (eventos.Primera(); !eventos.Fin(); eventos.Siguiente()) {
        for (int n = 0; n < 4; ++n) {
          actuales[n].clear();
          if (plantilla.Grupo[n].Habilitada)
            for (const QString& campo : plantilla.Grupo[n].Expresion) actuales[n] << Valor(campo);
        }
        // The outermost level whose break values changed.
        int cambio = hayFilas ? 4 : 0;
        if (hayFilas)
          for (int n = 0; n < 4; ++n)
            if (plantilla.Grupo[n].Habilitada && actuales[n] != claves[n]) {
              cambio = n;
              break;
            }
        if (cambio < 4) {
          if (hayFilas)
            for (int n = 3; n >= cambio; --n) Pie(n);
          for (int n = cambio; n < 4; ++n) Cabecera(n);
        }
        for (int n = 0; n < 4; ++n) claves[n].swap(actuales[n]);
        hayFilas = true;
        if (eventos.ChequeoLinea && !eventos.ChequeoLinea()) continue;
        Banda(plantilla.BandadeDetalle);
        if (eventos.LineaImpresa) eventos.LineaImpresa();
        Sumar();
      }
    }
    if (hayFilas)
      for (int n = 3; n >= 0; --n) Pie(n);
    if (plantilla.BandaResumen.Habilitada && (!eventos.ChequeoTotales || eventos.ChequeoTotales()))
      Banda(plantilla.BandaResumen);
    FinPagina();
    if (eventos.Final) eventos.Final();
    return paginas;
  }

 private:
  QVariant Valor(const QString& campo) const { return eventos.Valor ? eventos.Valor(campo) : QVariant(); }
  QString Texto(const QVariant& v) const { return eventos.Texto ? eventos.Texto(v) : v.toString(); }

  double Limite() const {
    return plantilla.AltoPagina() - plantilla.MargenInferior * kUnidadesMilimetro - plantilla.QRBand1.Alto;
  }

  void NuevaPagina() {
    TPaginaBandas p;
    p.Numero = paginas.size() + 1;
    p.Ancho = plantilla.AnchoPagina();
    p.Alto = plantilla.AltoPagina();
    // Room for as many marks as the fullest page so far.
    p.Marcas.reserve(marcasPagina);
    paginas << std::move(p);
    y = plantilla.MargenSuperior * kUnidadesMilimetro;
    if (eventos.InicioPagina) eventos.InicioPagina(paginas.size());
    if (paginas.size() == 1 || plantilla.TituloEnTodasLasPaginas) Dibujar(plantilla.BandadeTitulo);
    Dibujar(plantilla.BandadePagina);
    Dibujar(plantilla.BandadeCabecera);
    contenido = false;
  }

  void FinPagina() {
    y = Limite();
    Dibujar(plantilla.QRBand1);
    marcasPagina = qMax(marcasPagina, paginas.last().Marcas.size());
    if (eventos.FinPagina) eventos.FinPagina();
  }

  // A band of the body: on a new page when it does not fit.
  void Banda(TBandaReport& b) {
    if (!b.Habilitada) return;
    if (y + b.Alto > Limite() + 1e-6 && contenido) {
      FinPagina();
      NuevaPagina();
    }
    Dibujar(b);
    contenido = true;
  }

  void Cabecera(int n) {
    TBandaReport& g = plantilla.Grupo[n];
    if (!g.Habilitada) return;
    if (eventos.ChequeoCabecera && !eventos.ChequeoCabecera(n + 1)) return;
    if (g.NuevaPagina && contenido) {
      FinPagina();
      NuevaPagina();
    }
    Banda(g);
  }

  void Pie(int n) {
    TBandaReport& p = plantilla.PiedeGrupo[n];
    if (!p.Habilitada) return;
    if (!eventos.ChequeoPie || eventos.ChequeoPie(n + 1)) Banda(p);
    // The group's sums start again whether or not its footer printed.
    for (int i = 0; i < p.Celdas.size(); ++i)
      if (p.Celdas[i].Clase == TClaseCelda::Expresion && p.Celdas[i].ReiniciarTrasImprimir) {
        auto s = sumas.find(&p.Celdas[i]);
        if (s != sumas.end()) s->second = 0;
      }
  }

  // Every sum of the footers and the summary takes the printed line.
  // A field that several sums take is read once for the row.
  void Sumar() {
    QVarLengthArray<std::pair<const QString*, double>, 8> leidos;
    auto real = [&](const QString& campo) {
      for (const auto& [nombre, valor] : leidos)
        if (*nombre == campo) return valor;
      const double valor = Real(Valor(campo));
      leidos.append({&campo, valor});
      return valor;
    };
    auto sumar = [&](TBandaReport& b, TSumandos& s) {
      if (!b.Habilitada) return;
      // The band's summed cells and their sums, found again when its cells
      // changed.
      if (s.Celdas != b.Celdas.constData() || s.Numero != b.Celdas.size()) {
        s.Celdas = b.Celdas.constData();
        s.Numero = b.Celdas.size();
        s.Sumas.clear();
        for (TCeldaReport& c : b.Celdas)
          if (c.Clase == TClaseCelda::Expresion && !c.Campo.isEmpty()) s.Sumas.push_back({&c, &sumas[&c]});
      }
      for (const auto& [c, suma] : s.Sumas) *suma += real(c->Campo);
    };
    for (int n = 0; n < 4; ++n) sumar(plantilla.PiedeGrupo[n], sumandos[n]);
    sumar(plantilla.BandaResumen, sumandos[4]);
  }

  // The summed cells of a footer or the summary, in their order, with the
  // place of each one's sum.
  struct TSumandos {
    const TCeldaReport* Celdas = nullptr;
    qsizetype Numero = -1;
    std::vector<std::pair<TCeldaReport*, double*>> Sumas;
  };

  void Dibujar(TBandaReport& b) {
    if (!b.Habilitada) return;
    TPaginaBandas& pagina = paginas.last();
    const double ancho = plantilla.AnchoUtil();
    if (b.Color.isValid() && b.Color != kBlanco) {
      TMarcaPagina fondo;
      fondo.Clase = TMarcaPagina::Rectangulo;
      fondo.Banda = b.Nombre;
      fondo.Caja = QRectF(x0, y, ancho, b.Alto);
      fondo.Relleno = b.Color;
      fondo.Grosor = 0;
      pagina.Marcas << fondo;
    }
    TBandaFija* fija = BandaFija(b);
    if (fija && (fija->Nombre != b.Nombre || fija->Fuente != b.Fuente || fija->Puntos != b.Puntos ||
                 fija->Alto != b.Alto || fija->Celdas.size() != b.Celdas.size())) {
      fija->Nombre = b.Nombre;
      fija->Fuente = b.Fuente;
      fija->Puntos = b.Puntos;
      fija->Alto = b.Alto;
      fija->Celdas = QList<TCeldaFija>(b.Celdas.size());
    }
    for (int i = 0; i < b.Celdas.size(); ++i) {
      TCeldaReport& c = b.Celdas[i];
      if (!c.Visible) continue;
      TCeldaFija* f = fija && CeldaFija(c) ? &fija->Celdas[i] : nullptr;
      if (f && f->Valida && Iguales(f->Celda, c)) {
        if (f->ConMarca) {
          TMarcaPagina& m = pagina.Marcas.emplaceBack(f->Marca);
          m.Caja = QRectF(x0 + c.Izquierda, y + c.Arriba, f->Marca.Caja.width(), f->Marca.Caja.height());
        }
        continue;
      }
      cortada = false;
      const TMarcaPagina* m = DibujarCelda(b, c, pagina);
      if (f) {
        f->Celda = c;
        f->Valida = !cortada;
        f->ConMarca = m != nullptr;
        if (m) f->Marca = *m;
      }
    }
    y += b.Alto;
  }

  // A cell's mark on the page, or none.
  const TMarcaPagina* DibujarCelda(TBandaReport& b, TCeldaReport& c, TPaginaBandas& pagina) {
    auto marca = [&](TMarcaPagina::Tipo Clase, const QRectF& Caja) -> TMarcaPagina& {
      TMarcaPagina& m = pagina.Marcas.emplaceBack();
      m.Clase = Clase;
      m.Banda = b.Nombre;
      m.Nombre = c.Nombre;
      m.Tag = c.Tag;
      m.Caja = Caja;
      return m;
    };
    if (c.Clase == TClaseCelda::Linea) {
      if (c.Grosor <= 0) return nullptr;
      TMarcaPagina& m = marca(TMarcaPagina::Linea, QRectF(x0 + c.Izquierda, y + c.Arriba, c.Ancho, 0));
      m.Grosor = c.Grosor;
      return &m;
    }
    if (c.Clase == TClaseCelda::Imagen) {
      if (c.Figura.isNull()) return nullptr;
      TMarcaPagina& m = marca(TMarcaPagina::Imagen, QRectF(x0 + c.Izquierda, y + c.Arriba, c.Ancho, c.Alto));
      m.Figura = c.Figura;
      return &m;
    }
    QString texto;
    bool manejada = false;
    switch (c.Clase) {
      case TClaseCelda::Dato:
        if (c.ConManejador && eventos.ImprimirValor) {
          eventos.ImprimirValor(b, c, Valor(c.Campo), texto);
          manejada = true;
        } else {
          texto = Texto(Valor(c.Campo));
        }
        break;
      case TClaseCelda::Expresion:
        if (!c.Campo.isEmpty()) {
          const auto s = sumas.find(&c);
          texto = Texto(QVariant(NormalizarSuma(s != sumas.end() ? s->second : 0.0)));
        }
        break;
      default: texto = c.Texto; break;
    }
    if (!manejada && c.ConManejador && eventos.Imprimir) eventos.Imprimir(b, c, texto);
    if (texto.isEmpty() || !c.Visible) return nullptr;
    const double puntos = c.Puntos > 0 ? c.Puntos : b.Puntos;
    const double ancho = c.AutoAjuste ? AnchoTextoReport(b.Fuente, puntos, c.Negrita, c.Cursiva, texto) : c.Ancho;
    if (ancho <= 0) return nullptr;
    double alto = qMax(c.Alto, Alto(b.Fuente, puntos, c.Negrita, c.Cursiva));
    // Cells are clipped to their band: bands do not stretch.
    const double hueco = b.Alto - c.Arriba;
    alto = qMin(alto, hueco);
    if (alto <= 0) return nullptr;
    auto ponerTexto = [&](TMarcaPagina& m, QString Cadena, bool Ajustar) {
      m.Cadena = std::move(Cadena);
      m.Fuente = b.Fuente;
      m.Puntos = puntos;
      m.Negrita = c.Negrita;
      m.Cursiva = c.Cursiva;
      m.Alineacion = c.Alineacion;
      m.Ajustar = Ajustar;
    };
    // A text drawn on one line is drawn as laid out: a cell whose width
    // follows its text, or a text that fits its cell's width, never wraps
    // (the device's measure may be a hair wider than this one's, and a
    // wrapped word would fall on the next row). A wrapping text keeps the
    // lines its band holds, each drawn as it is on its own line of the
    // cell: what does not fit is cut, never drawn over the next row.
    bool ajustar = c.Ajustar && !c.AutoAjuste;
    if (ajustar && !texto.contains(QLatin1Char('\n')) &&
        AnchoTextoReport(b.Fuente, puntos, c.Negrita, c.Cursiva, texto) <= ancho)
      ajustar = false;
    if (ajustar) {
      const double paso = MetricasReport(b.Fuente, puntos, c.Negrita, c.Cursiva).Metricas.lineSpacing();
      const QList<TLineaAjustada> lineas = LineasAjustadas(FuenteReport(b.Fuente, puntos, c.Negrita, c.Cursiva), texto, ancho);
      const int caben = qMax(1, int(std::floor((hueco + 1e-6) / paso)));
      if (lineas.size() > caben) {
        TMarcaPagina* ultima = nullptr;
        for (int k = 0; k < caben; ++k) {
          const double arriba = c.Arriba + k * paso;
          TMarcaPagina& m = marca(TMarcaPagina::Texto, QRectF(x0 + c.Izquierda, y + arriba, ancho,
                                                             caben == 1 ? alto : qMin(paso, b.Alto - arriba)));
          // The last line kept holds the text up to its cell's edge.
          ponerTexto(m, k + 1 < caben ? lineas[k].Texto : LineaCortada(b, c, puntos, texto, lineas[k], ancho), false);
          ultima = &m;
        }
        // Several marks are not one fixed cell's mark.
        cortada = caben > 1;
        return ultima;
      }
    }
    TMarcaPagina& m = marca(TMarcaPagina::Texto, QRectF(x0 + c.Izquierda, y + c.Arriba, ancho, alto));
    ponerTexto(m, std::move(texto), ajustar);
    return &m;
  }

  // A line of a wrapped text: where it starts in the text, and its text.
  struct TLineaAjustada {
    qsizetype Inicio = 0;
    QString Texto;
  };

  // The lines a text wraps into at a width, as the painter breaks them
  // (at blanks; a word longer than the line stands alone on it).
  static QList<TLineaAjustada> LineasAjustadas(const QFont& Fuente, const QString& Texto, double Ancho) {
    QString t = Texto;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout maqueta(t, Fuente);
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WordWrap);
    maqueta.setTextOption(opcion);
    QList<TLineaAjustada> r;
    maqueta.beginLayout();
    for (QTextLine l = maqueta.createLine(); l.isValid(); l = maqueta.createLine()) {
      l.setLineWidth(Ancho);
      QString linea = t.mid(l.textStart(), l.textLength());
      linea.remove(QChar::LineSeparator);
      while (!linea.isEmpty() && linea.back().isSpace()) linea.chop(1);
      r << TLineaAjustada{l.textStart(), linea};
    }
    maqueta.endLayout();
    return r;
  }

  // The text from a line's start to its own break, as many of its
  // characters as fit the width (at least the line's own).
  static QString LineaCortada(const TBandaReport& b, const TCeldaReport& c, double Puntos, const QString& Texto,
                              const TLineaAjustada& Linea, double Ancho) {
    QString resto = Texto.mid(Linea.Inicio);
    const qsizetype salto = resto.indexOf(QLatin1Char('\n'));
    if (salto >= 0) resto.truncate(salto);
    qsizetype n = Linea.Texto.size();
    while (n < resto.size() &&
           AnchoTextoReport(b.Fuente, Puntos, c.Negrita, c.Cursiva, resto.left(n + 1).trimmed()) <= Ancho)
      ++n;
    QString r = resto.left(qMax(n, Linea.Texto.size()));
    while (!r.isEmpty() && r.back().isSpace()) r.chop(1);
    return r.size() >= Linea.Texto.size() ? r : Linea.Texto;
  }

  // The line height of a font, kept for the fonts asked for last (the
  // text's storage, held here, names the same font).
  double Alto(const QString& Fuente, double Puntos, bool Negrita, bool Cursiva) {
    for (const TAltoVisto& a : altos)
      if (a.Puntos == Puntos && a.Negrita == Negrita && a.Cursiva == Cursiva && !a.Fuente.isNull() &&
          a.Fuente.constData() == Fuente.constData() && a.Fuente.size() == Fuente.size())
        return a.Alto;
    const double alto = AltoLinea(Fuente, Puntos, Negrita, Cursiva);
    altos[siguienteAlto] = {Fuente, Puntos, Negrita, Cursiva, alto};
    siguienteAlto = (siguienteAlto + 1) % int(std::size(altos));
    return alto;
  }

  // The page's own bands (title, second header, column header, footer)
  // print the same labels on every page: what each fixed cell (a label, a
  // line or a picture that no handler sees) laid out last is kept, and the
  // same cell again gives the same mark at the band's new top. A cell that
  // changed (the page number) is laid out again.
  struct TCeldaFija {
    TCeldaReport Celda;
    bool Valida = false;
    bool ConMarca = false;
    TMarcaPagina Marca;
  };
  struct TBandaFija {
    QString Nombre, Fuente;
    double Puntos = 0, Alto = 0;
    QList<TCeldaFija> Celdas;
  };

  TBandaFija* BandaFija(const TBandaReport& b) {
    if (&b == &plantilla.BandadeTitulo) return &fijas[0];
    if (&b == &plantilla.BandadePagina) return &fijas[1];
    if (&b == &plantilla.BandadeCabecera) return &fijas[2];
    if (&b == &plantilla.QRBand1) return &fijas[3];
    return nullptr;
  }

  static bool CeldaFija(const TCeldaReport& c) {
    return !c.ConManejador && c.Clase != TClaseCelda::Dato && c.Clase != TClaseCelda::Expresion;
  }

  // Everything of a fixed cell that its mark follows.
  static bool Iguales(const TCeldaReport& a, const TCeldaReport& b) {
    return a.Clase == b.Clase && a.Tag == b.Tag && a.Izquierda == b.Izquierda && a.Arriba == b.Arriba &&
           a.Ancho == b.Ancho && a.Alto == b.Alto && a.AutoAjuste == b.AutoAjuste && a.Alineacion == b.Alineacion &&
           a.Ajustar == b.Ajustar && a.Negrita == b.Negrita && a.Cursiva == b.Cursiva && a.Puntos == b.Puntos &&
           a.Visible == b.Visible && a.ConManejador == b.ConManejador && a.Grosor == b.Grosor &&
           a.Figura.cacheKey() == b.Figura.cacheKey() && a.Nombre == b.Nombre && a.Texto == b.Texto;
  }

  // A sum as the readers give reals: 12 significant digits, so that adding
  // cents does not show a binary remainder. A sum within a millionth of a
  // unit of its 12th digit of whole cents n (below 10^10) rounds to n/100,
  // and the double nearest n/100 is n / 100.0 (both exact, the quotient
  // correctly rounded): the text is not needed.
  static double NormalizarSuma(double v) {
    if (std::fabs(v) < 1e10) {
      const double n = std::nearbyint(v * 100.0);
      const double c = n / 100.0;
      if (std::fabs(v - c) <= std::fabs(v) * 1e-13) return c == 0 ? 0.0 : c;
    }
    const double r = QString::number(v, 'g', 12).toDouble();
    return r == 0 ? 0.0 : r;
  }

  // A value as a real, as QVariant::toDouble reads it; a text of at most
  // 15 digits (a code, a number) is that exact integer.
  static double Real(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) {
      const QString& t = *static_cast<const QString*>(v.constData());
      const qsizetype n = t.size();
      if (n > 0 && n <= 15) {
        qint64 entero = 0;
        qsizetype i = 0;
        for (; i < n; ++i) {
          const char16_t c = t.at(i).unicode();
          if (c < u'0' || c > u'9') break;
          entero = entero * 10 + (c - u'0');
        }
        if (i == n) return double(entero);
      }
    }
    return v.toDouble();
  }

  TInformeBandas& plantilla;
  const TEventosReport& eventos;
  QList<TPaginaBandas> paginas;
  // The sums by cell; a footer's start again at zero. Their places stay
  // while cells are added.
  std::unordered_map<const TCeldaReport*, double> sumas;
  TSumandos sumandos[5];
  // The line heights of the fonts asked for last.
  struct TAltoVisto {
    QString Fuente;
    double Puntos = 0;
    bool Negrita = false, Cursiva = false;
    double Alto = 0;
  };
  TAltoVisto altos[4];
  int siguienteAlto = 0;
  qsizetype marcasPagina = 0;
  TBandaFija fijas[4];
  double x0 = 0;
  double y = 0;
  bool cortada = false;  // the cell just laid out gave several lines' marks
  bool contenido = false;  // a body band printed on this page
};

}  // namespace

QList<TPaginaBandas> PrepararInformeBandas(TInformeBandas& Informe, const TEventosReport& Eventos) {
  Metricas().Vaciar();
  return TMotor(Informe, Eventos).Ejecutar();
}
