#pragma once

#include <cstddef>
#include <memory>
#include <new>

// Makes many records of one type in blocks of `PerBlock`: each record is an
// ordinary std::shared_ptr that shares its block's reference count (the
// aliasing constructor), so a catalogue of 100,000s of records costs one
// allocation and one count per block instead of per record. A block is freed
// with the last record in it.
template<typename T, std::size_t PerBlock = 256>
class RecordSlab
{
public:
    std::shared_ptr<T> make()
    {
        if (!m_block || m_block->used == PerBlock)
            m_block = std::make_shared<Block>();
        T *record = ::new (static_cast<void *>(m_block->storage + m_block->used * sizeof(T))) T();
        ++m_block->used;
        return std::shared_ptr<T>(m_block, record);
    }

private:
    struct Block {
        alignas(T) std::byte storage[PerBlock * sizeof(T)];
        std::size_t used = 0;

        // Left uninitialised: a slot is only touched when a record is made in it.
        Block() {} // NOLINT(modernize-use-equals-default): "= default" would zero the storage
        Block(const Block &) = delete;
        Block &operator=(const Block &) = delete;
        ~Block()
        {
            for (std::size_t i = 0; i < used; ++i)
                std::launder(reinterpret_cast<T *>(storage + i * sizeof(T)))->~T();
        }
    };
    std::shared_ptr<Block> m_block;
};
